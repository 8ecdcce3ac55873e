// 9-slice check: the stretched rows and columns of each piece must be uniform.
//   g++ -O2 slicecheck.cpp -o /tmp/slicecheck $(pkg-config --cflags --libs sdl2 SDL2_image)
//   cd assets/art/ui && /tmp/slicecheck $(python3 -c "import json;S=json.load(open('slices.json'));print(' '.join('%s.svg %d %d %d %d'%(k,*v) for k,v in S.items()))")
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
int main(int argc,char**argv){
  SDL_Init(0);
  for(int i=1;i+4<argc;i+=5){
    const char* f=argv[i]; int l=atoi(argv[i+1]),b=atoi(argv[i+2]),r=atoi(argv[i+3]),t=atoi(argv[i+4]);
    SDL_RWops* rw=SDL_RWFromFile(f,"rb"); SDL_Surface* s0=IMG_LoadSVG_RW(rw); SDL_RWclose(rw);
    SDL_Surface* s=SDL_ConvertSurfaceFormat(s0,SDL_PIXELFORMAT_RGBA32,0);
    int W=s->w,H=s->h; Uint8* p=(Uint8*)s->pixels;
    auto px=[&](int x,int y,int c){return (int)p[y*s->pitch+x*4+c];};
    int hdev=0,vdev=0,hx=0,hy=0,vx=0,vy=0;
    for(int y=0;y<H;y++) for(int x=l;x<W-r;x++) for(int c=0;c<4;c++){int d=abs(px(x,y,c)-px(l,y,c)); if(d>hdev){hdev=d;hx=x;hy=y;}}
    for(int x=0;x<W;x++) for(int y=t;y<H-b;y++) for(int c=0;c<4;c++){int d=abs(px(x,y,c)-px(x,t,c)); if(d>vdev){vdev=d;vx=x;vy=y;}}
    printf("%-40s %dx%d  horiz dev %3d at (%d,%d)  vert dev %3d at (%d,%d)\n",f,W,H,hdev,hx,hy,vdev,vx,vy);
  }
}
