#pragma once
// The one shader program every draw uses: position, texture coordinate and a premultiplied
// colour per vertex, times the texture.
#include <GLES2/gl2.h>

#include <string>

namespace yokus {

struct GlProgram {
  GLuint id = 0;
  GLint viewProjection = -1, model = -1, texture = -1;
  static constexpr GLuint kPosition = 0, kUv = 1, kColor = 2;  // bound before linking
};

// id 0 and the compiler's message in *error when the driver rejects the shaders.
GlProgram CreateTexturedProgram(std::string* error);

}  // namespace yokus
