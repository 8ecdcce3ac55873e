"""Layout for mockup.cpp: writes a layout file to stdout (run from anywhere)."""
import os
import json
A=os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '..', 'assets', 'art')) + '/'
S=json.load(open(A+'ui/slices.json'))
L=["720 1280 F6E6F0"]
def sl(n,x,y,w,h):
    b=S[n]; L.append("slice2 %sui/%s.svg %g %g %g %g %g %g %g %g 1"%(A,n,x,y,w,h,*b))
def im(n,x,y,w,h):
    L.append("img %s%s.svg %g %g %g %g"%(A,n,x,y,w,h))
im('themes/background_3',0,-140,720,1560)
# versus avatars
im('avatars/avatar_4',60,120,200,200); im('avatars/avatar_10',460,120,200,200)
im('ui/avatar_frame',60,120,200,200)
sl('ribbon',200,330,320,110)
# theme cards
for i in range(3):
    x=40+i*220
    sl('card_task',x,480,200,240); im('themes/theme_%d'%(i+3),x+20,500,160,160)
    if i==1: sl('frame_select',x-10,470,220,260)
im('ui/icon_video',470,660,48,48)
sl('bubble',80,780,420,180)
im('ui/hand_pointer',330,1010,120,150)
sl('button_gold',220,900,280,110); im('ui/icon_play',240,918,70,70)
sl('tab_on',40,1140,200,90); sl('tab_off',250,1150,200,80)
sl('segment_bg',470,1150,230,90); sl('segment_on',476,1156,116,74)
sl('card_item',40,1230,130,130)
print("\n".join(L))
