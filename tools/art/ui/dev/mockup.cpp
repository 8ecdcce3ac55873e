// Mock-up compositor: lays SVG pieces out with real 9-slice scaling, to see that the kit fits together.
//   g++ -O2 -std=c++17 mockup.cpp -o /tmp/mockup $(pkg-config --cflags --libs sdl2 SDL2_image)
//   /tmp/mockup layout.txt out.png [scale]
// layout.txt: "W H RRGGBB", then lines "img FILE x y w h" or "slice2 FILE x y w h l b r t s".
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
static SDL_Surface* load(const std::string& f, int w, int h){
  SDL_RWops* rw=SDL_RWFromFile(f.c_str(),"rb"); if(!rw){fprintf(stderr,"no %s\n",f.c_str());return nullptr;}
  SDL_Surface* s=IMG_LoadSizedSVG_RW(rw,w,h); SDL_RWclose(rw);
  if(!s) {fprintf(stderr,"bad %s\n",f.c_str()); return nullptr;}
  SDL_Surface* c=SDL_ConvertSurfaceFormat(s,SDL_PIXELFORMAT_RGBA32,0); SDL_FreeSurface(s); return c;}
static void native(const std::string& f,int&w,int&h){SDL_RWops* rw=SDL_RWFromFile(f.c_str(),"rb");SDL_Surface* s=IMG_LoadSVG_RW(rw);SDL_RWclose(rw);w=s->w;h=s->h;SDL_FreeSurface(s);}
static void blit(SDL_Surface* src, SDL_Rect sr, SDL_Surface* dst, SDL_Rect dr){
  if(sr.w<=0||sr.h<=0||dr.w<=0||dr.h<=0) return;
  SDL_Surface* t=SDL_CreateRGBSurfaceWithFormat(0,dr.w,dr.h,32,SDL_PIXELFORMAT_RGBA32);
  SDL_SetSurfaceBlendMode(src,SDL_BLENDMODE_NONE);
  if(sr.w==dr.w&&sr.h==dr.h) SDL_BlitSurface(src,&sr,t,nullptr); else SDL_SoftStretchLinear(src,&sr,t,nullptr);
  SDL_SetSurfaceBlendMode(t,SDL_BLENDMODE_BLEND); SDL_BlitSurface(t,nullptr,dst,&dr); SDL_FreeSurface(t);}
int main(int argc,char**argv){
  SDL_Init(0); IMG_Init(IMG_INIT_PNG);
  std::ifstream in(argv[1]); std::string out=argv[2]; double k=argc>3?atof(argv[3]):1.0;
  int W,H; unsigned bg; in>>W>>H>>std::hex>>bg>>std::dec;
  SDL_Surface* sheet=SDL_CreateRGBSurfaceWithFormat(0,W*k,H*k,32,SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet,nullptr,SDL_MapRGBA(sheet->format,bg>>16,(bg>>8)&255,bg&255,255));
  std::string cmd;
  while(in>>cmd){
    if(cmd[0]=='#'){std::string l;std::getline(in,l);continue;}
    std::string f; double x,y,w,h; in>>f>>x>>y>>w>>h;
    int nw,nh; native(f,nw,nh);
    if(cmd=="img"){ SDL_Surface* s=load(f,w*k,h*k); if(!s) continue; SDL_Rect d{int(x*k),int(y*k),s->w,s->h}; SDL_SetSurfaceBlendMode(s,SDL_BLENDMODE_BLEND); SDL_BlitSurface(s,nullptr,sheet,&d); SDL_FreeSurface(s);}
    else { double l,b,r,t; in>>l>>b>>r>>t; double s=1; if(cmd=="slice2"){in>>s;}
      // borders scale with s (pixels per unit multiplier style)
      SDL_Surface* src=load(f,nw*k,nh*k); if(!src) continue;
      int sx[4]={0,int(l*k),int((nw-r)*k),int(nw*k)}, sy[4]={0,int(t*k),int((nh-b)*k),int(nh*k)};
      int dx[4]={int(x*k),int((x+l*s)*k),int((x+w-r*s)*k),int((x+w)*k)}, dy[4]={int(y*k),int((y+t*s)*k),int((y+h-b*s)*k),int((y+h)*k)};
      for(int i=0;i<3;i++)for(int j=0;j<3;j++) blit(src,{sx[i],sy[j],sx[i+1]-sx[i],sy[j+1]-sy[j]},sheet,{dx[i],dy[j],dx[i+1]-dx[i],dy[j+1]-dy[j]});
      SDL_FreeSurface(src);}
  }
  IMG_SavePNG(sheet,out.c_str()); return 0;}
