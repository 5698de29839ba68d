/*
 * Compiles the two shaders, links them into a program and looks up its uniforms. A failure at any
 * stage deletes the GL objects made so far, puts the driver's log in the error string if one was
 * given, and returns a program whose id is still 0.
 */
#include "platform/render/gl_program.h"

#include <vector>

namespace yokus {
namespace {

const char* kVertexShader = R"(
uniform mat4 uViewProjection;
uniform mat4 uModel;
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// GLSL ES fragment shaders have no default float precision, so one must be declared.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminating zero; at least one character is kept so an empty
  // log still reads as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(GLenum kind, const char* source, std::string* error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log must be read before the shader is deleted.
    if (error) *error = "shader compile failed: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram CreateTexturedProgram(std::string* error) {
  GlProgram program;
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (!vs) return program;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
  if (!fs) {
    glDeleteShader(vs);
    return program;
  }
  GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  // Attribute locations take effect at link time, so they are bound before glLinkProgram.
  glBindAttribLocation(id, GlProgram::kPosition, "aPosition");
  glBindAttribLocation(id, GlProgram::kUv, "aUv");
  glBindAttribLocation(id, GlProgram::kColor, "aColor");
  glLinkProgram(id);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    if (error) *error = "shader link failed: " + InfoLog(id, true);
    glDeleteProgram(id);
    return program;
  }
  // Set only after a successful link, so a nonzero id means a usable program.
  program.id = id;
  program.viewProjection = glGetUniformLocation(id, "uViewProjection");
  program.model = glGetUniformLocation(id, "uModel");
  program.texture = glGetUniformLocation(id, "uTexture");
  return program;
}

}  // namespace yokus
