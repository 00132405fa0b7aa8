// A shown-frame counter for any SDL2 program, loaded with LD_PRELOAD (scripts/peer-bench.sh builds
// it): it wraps SDL_RenderPresent, skips PRESENT_SKIP shown frames (120), times the next
// PRESENT_FRAMES (600) by process CPU and wall time between presents, writes
// "600 frames 60.0/s cpu ms median 4.50 mean 4.58 p99 6.15 wall ms p99 21.19" to PRESENT_OUT (or
// stderr) and ends the process. PRESENT_KEY presses Return on the 30th frame (past a title that
// waits for a key); PRESENT_SHOT names a BMP file the frame at PRESENT_SKIP is saved to, to see
// what was measured. The same counter serves both games, so both are measured the same way.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double Now(clockid_t c) {
  struct timespec t;
  clock_gettime(c, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
static int Cmp(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}
static long Setting(const char* name, long fallback) { return getenv(name) ? atol(getenv(name)) : fallback; }
static void* Sdl(const char* name) { return dlsym(RTLD_NEXT, name); }

// SDL's event and surface layouts, as far as used here (SDL 2).
struct KeyEvent {
  unsigned type, timestamp, windowID;
  unsigned char state, repeat, padding2, padding3;
  int scancode, sym;
  unsigned short mod;
  unsigned unused;
  char rest[24];
};
struct Surface {
  unsigned flags;
  void* format;
  int w, h, pitch;
  void* pixels;
};
enum { kKeyDown = 0x300, kKeyUp = 0x301, kScancodeReturn = 40, kKeyReturn = 13, kArgb8888 = 0x16362004u };

static void Shot(void* renderer, const char* file) {
  int (*size)(void*, int*, int*) = Sdl("SDL_GetRendererOutputSize");
  struct Surface* (*make)(unsigned, int, int, int, unsigned) = Sdl("SDL_CreateRGBSurfaceWithFormat");
  int (*read)(void*, const void*, unsigned, void*, int) = Sdl("SDL_RenderReadPixels");
  void* (*open)(const char*, const char*) = Sdl("SDL_RWFromFile");
  int (*save)(void*, void*, int) = Sdl("SDL_SaveBMP_RW");
  int w = 0, h = 0;
  size(renderer, &w, &h);
  struct Surface* s = make(0, w, h, 32, kArgb8888);
  if (!s) return;
  read(renderer, 0, kArgb8888, s->pixels, s->pitch);
  save(s, open(file, "wb"), 1);
}

static void PressReturn(void* renderer, int down) {
  void* (*window)(void*) = Sdl("SDL_RenderGetWindow");
  unsigned (*id)(void*) = Sdl("SDL_GetWindowID");
  int (*push)(void*) = Sdl("SDL_PushEvent");
  struct KeyEvent e;
  memset(&e, 0, sizeof e);
  e.type = down ? kKeyDown : kKeyUp;
  e.windowID = id(window(renderer));
  e.state = (unsigned char)down;
  e.scancode = kScancodeReturn;
  e.sym = kKeyReturn;
  push(&e);
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  static long count, skip = -1, frames;
  static double lastCpu, lastWall, startWall, *cpu, *wall;
  if (!real) real = (void (*)(void*))Sdl("SDL_RenderPresent");
  if (skip < 0) {
    skip = Setting("PRESENT_SKIP", 120);
    frames = Setting("PRESENT_FRAMES", 600);
    cpu = calloc((size_t)frames, sizeof *cpu);
    wall = calloc((size_t)frames, sizeof *wall);
  }
  if (getenv("PRESENT_SHOT") && count == skip) Shot(renderer, getenv("PRESENT_SHOT"));
  real(renderer);
  if (getenv("PRESENT_KEY") && (count == 30 || count == 33)) PressReturn(renderer, count == 30);
  const double c = Now(CLOCK_PROCESS_CPUTIME_ID), w = Now(CLOCK_MONOTONIC);
  const long i = count++ - skip;
  if (i == 0) startWall = w;
  if (i > 0 && i <= frames) {
    cpu[i - 1] = c - lastCpu;
    wall[i - 1] = w - lastWall;
  }
  lastCpu = c, lastWall = w;
  if (i != frames) return;
  double sum = 0;
  for (long k = 0; k < frames; ++k) sum += cpu[k];
  qsort(cpu, (size_t)frames, sizeof *cpu, Cmp);
  qsort(wall, (size_t)frames, sizeof *wall, Cmp);
  FILE* f = getenv("PRESENT_OUT") ? fopen(getenv("PRESENT_OUT"), "w") : stderr;
  if (f) {
    fprintf(f, "%ld frames %.1f/s cpu ms median %.2f mean %.2f p99 %.2f wall ms p99 %.2f\n", frames,
            frames / ((w - startWall) / 1e3), cpu[frames / 2], sum / frames, cpu[frames * 99 / 100], wall[frames * 99 / 100]);
    if (f != stderr) fclose(f);
  }
  _exit(0);
}
