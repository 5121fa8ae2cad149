/*
 * Builds shader variants on demand and keeps them by file and feature bits. Use looks a variant
 * up, or has Build link it from the common and named sources with a define for each bit set, then
 * makes it current and uploads its values. SetFrame fills the uniform block that the variants
 * share through one binding point. Everything here, the destructor included, needs the context
 * current.
 */
#include "platform/render/gl/Programs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/base/Assets.h"

namespace pt {
namespace {

// Indexed by the value of Programs::File, so both must keep the same order.
constexpr const char* FileNames[] = {"mesh", "sea", "sky", "sprite", "finish"};
// In the order of the feature bits.
constexpr const char* Defines[] = {
    "SKINNED 2",     "SKINNED 4", "SWAY",         "TEXTURED", "DECAL",   "GLOSS",      "REVEAL",
    "BLENDED",       "GHOST",     "UNLIT",        "SKY",      "WATER",   "DEPTH_ONLY", "SHADOW_TAPS 1",
    "SHADOW_TAPS 4", "COAST",     "SMOOTH_EDGES", "VIGNETTE", "OVERLAY", "FOAM",       "PIXEL_FOR_PIXEL"};
constexpr GLuint FrameBinding = 0;

std::string ReadShader(const std::string& name) {
  const std::ifstream file(Assets::Path("shaders/" + name + ".glsl"));
  if (!file) throw std::runtime_error("The shader " + name + " is missing");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

GLuint Link(const std::string& name, unsigned features) {
  std::string body;
  for (size_t bit = 0; bit < std::size(Defines); ++bit) {
    // Features of 5 have bits 0 and 2 set, which defines SKINNED 2 and SWAY.
    if (features >> bit & 1) body += std::string("#define ") + Defines[bit] + "\n";
  }
  // Restarts the line count, so that errors give lines of the named file. The directive must begin
  // a line, so the common source has to end with a line break.
  body += ReadShader("common") + "#line 1\n" + ReadShader(name);

  char line[1024] = "";
  std::string problems;
  const GLuint program = glCreateProgram();
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const char* sources[] = {"#version 300 es\n",
                             stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                             body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(sources), sources, nullptr);
    glCompileShader(shader);
    glGetShaderInfoLog(shader, sizeof line, nullptr, line);
    problems += line;
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A failed compile surfaces here as a failed link, and the logs gathered above then tell which
  // stage was at fault.
  if (linked) return program;
  glGetProgramInfoLog(program, sizeof line, nullptr, line);
  glDeleteProgram(program);
  throw std::runtime_error("The shader " + name + " does not compile: " + problems + line);
}

Programs::Program Build(Programs::File file, unsigned features) {
  const GLuint name = Link(FileNames[static_cast<int>(file)], features);
  // Samplers are set on the program in use, so this comes first. A sampler that a variant lacks
  // has location -1, which GL ignores.
  glUseProgram(name);
  if (const GLuint block = glGetUniformBlockIndex(name, "Frame"); block != GL_INVALID_INDEX) {
    glUniformBlockBinding(name, block, FrameBinding);
  }
  glUniform1i(glGetUniformLocation(name, "picture"), PictureUnit);
  glUniform1i(glGetUniformLocation(name, "shadowMap"), ShadowUnit);
  glUniform1i(glGetUniformLocation(name, "shoreMap"), ShoreUnit);
  return {name, glGetUniformLocation(name, "values"), glGetUniformLocation(name, "rows")};
}

}  // namespace

Programs::~Programs() {
  for (const auto& [key, program] : programs) glDeleteProgram(program.name);
}

const Programs::Program& Programs::Use(File file, unsigned features, std::initializer_list<Vec4> values) {
  auto found = programs.find({file, features});
  // If Build throws, nothing is stored, so the next use tries again.
  if (found == programs.end())
    found = programs.emplace(std::pair(file, features), Build(file, features)).first;
  glUseProgram(found->second.name);
  if (values.size() > 0)
    glUniform4fv(found->second.values, static_cast<GLsizei>(values.size()), &values.begin()->x);
  return found->second;
}

// Drops a variant that has at least one of the given bits. Use builds it again when it is next
// wanted.
void Programs::Forget(unsigned features) {
  std::erase_if(programs, [&](const auto& entry) {
    if ((entry.first.second & features) == 0) return false;
    glDeleteProgram(entry.second.name);
    return true;
  });
}

size_t Programs::CountWith(unsigned features) const {
  return std::ranges::count_if(programs,
                               [&](const auto& entry) { return (entry.first.second & features) != 0; });
}

void Programs::SetFrame(const FrameUniforms& frame) {
  glBindBufferBase(GL_UNIFORM_BUFFER, FrameBinding, frameBuffer);
  // Allocates new storage, so draws already issued keep the values they were given.
  glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

}  // namespace pt
