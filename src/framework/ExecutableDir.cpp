/*
 * Copies SDL's base path, frees SDL's string, and appends '/' when the path lacks one.
 */
#include "framework/ExecutableDir.h"

#include <SDL.h>

std::string GetExecutableDir() {
    char* pPath = SDL_GetBasePath();
    if (pPath == nullptr)
        return {};
    std::string strDir(pPath);
    SDL_free(pPath);
    if (!strDir.empty() && strDir.back() != '/')
        strDir += '/';
    return strDir;
}
