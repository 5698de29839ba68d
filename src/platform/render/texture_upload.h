#pragma once
// Pictures on their way to GL. Textures hold premultiplied alpha (so linear filtering and
// mipmaps do not darken transparent edges) and their bottom row first (texture v = 0 is the
// bottom of the picture).
//
// GL ES 2 repeats and mipmaps only power-of-two textures. Pictures loaded from files may be
// drawn with coordinates far outside [0, 1] (road textures), so they are resampled up to the
// next power of two on load; their TextureInfo keeps the size of the file. Text textures are
// only ever drawn whole, so they keep their exact size and are clamped, not repeated.
#include <GLES2/gl2.h>

#include <string>

#include "platform/render/sdl_handles.h"

namespace yokus {

bool IsPowerOfTwo(int n);
int NextPowerOfTwo(int n);  // the smallest power of two ≥ n, for n ≥ 1

// An RGBA copy of `source`, premultiplied, resampled when asked (each side capped at
// maxSide) and flipped bottom row first. Null and *error on failure.
SurfacePtr PrepareForUpload(SDL_Surface* source, bool toPowerOfTwo, int maxSide, std::string* error);

// A GL texture of a prepared surface: repeating with mipmaps when both sides are powers of
// two, else clamped without mipmaps; linear filtering either way.
GLuint UploadTexture(const SDL_Surface& prepared);

}  // namespace yokus
