"""Layout for mockup.cpp: writes a layout file to stdout (run from anywhere)."""
import os
import json
A=os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '..', 'assets', 'art', 'ui')) + '/'
S=json.load(open(A+'slices.json'))
L=["720 1280 F6E6F0"]
def sl(n,x,y,w,h,s=1):
    b=S[n]; L.append("slice2 %s%s.svg %g %g %g %g %g %g %g %g %g"%(A,n,x,y,w,h,*b,s))
def im(n,x,y,w,h,base=A):
    L.append("img %s%s.svg %g %g %g %g"%(base,n,x,y,w,h))
# top bar
im('avatar_frame',20,70,110,110)
sl('counter_pill',150,90,200,70); im('icon_coin',138,80,84,84); im('icon_plus',300,96,56,56)
sl('counter_pill',380,90,200,70); im('icon_star',368,80,84,84)
im('button_round_lavender',600,76,100,100); im('icon_settings',620,94,62,62)
im('badge_dot',670,72,40,40)
# popup
sl('panel',60,300,600,700)
sl('ribbon',150,262,420,120)
im('button_round_pink',588,284,88,88); im('icon_close',604,298,56,56)
# rows of settings
for i,(ic,on) in enumerate((('icon_music_on',True),('icon_sound_on',True),('icon_vibration_off',False))):
    y=440+i*120
    sl('panel_inner',110,y,500,100)
    im(ic,130,y+12,76,76)
    im('toggle_on' if on else 'toggle_off',470,y+18,112,66)
sl('progress_bg',110,800,500,52); sl('progress_fill',110,800,330,52)
sl('button_pink',110,880,240,100); im('icon_play',130,898,62,62)
sl('button_mint',370,880,240,100); im('icon_video',390,895,66,66)
# bottom bar
for i,(b,ic) in enumerate((('pink','icon_battle'),('mint','icon_wardrobe'),('lavender','icon_shop'),('gold','icon_stories'),('sky','icon_tasks'))):
    x=24+i*136
    im('button_round_'+b,x,1100,124,124); im(ic,x+22,1114,80,80)
im('badge_dot',120,1096,40,40)
sl('toast_bg',160,1030,400,64)
im('icon_coin',176,1038,48,48)
print("\n".join(L))
