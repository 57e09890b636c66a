// The least a program can do to play a sound file in real time through SDL2_mixer, with the
// presentation's output format and driver (44.1 kHz mono, 2048-sample chunks, the driver SDL
// picks, the same music volume). tools/bench measures its processor time against the
// presentation's while both play the same narration. It ends when the file has played, or on a
// quit request (SIGTERM).
//
// Usage: bench_player SOUND.mp3
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOUND.mp3\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 2048) != 0) {
        std::fprintf(stderr, "bench_player: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Music* music = Mix_LoadMUS(argv[1]);
    // The presentation plays at 80 of its 100 volume steps.
    Mix_VolumeMusic(MIX_MAX_VOLUME * 80 / 100);
    if (!music || Mix_PlayMusic(music, 1) != 0) {
        std::fprintf(stderr, "bench_player: %s\n", SDL_GetError());
        Mix_CloseAudio();
        SDL_Quit();
        return 1;
    }
    while (Mix_PlayingMusic() && !SDL_QuitRequested()) SDL_Delay(100);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
