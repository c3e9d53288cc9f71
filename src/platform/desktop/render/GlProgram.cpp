/*
 * Compiles two GLSL stages, links them and owns the resulting program name. A failure in either
 * stage or in the link throws with the driver's log, after the GL objects made so far are deleted.
 * Name 0 stands for no program: a move leaves it behind, and the destructor skips it.
 */
#include "platform/desktop/render/GlProgram.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace bd::gl {
namespace {

GLuint Compile(GLenum type, const char* src, const char* name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // One char more than the reported length, so data() is a terminated string even when that
        // length is 0.
        std::vector<char> log(static_cast<std::size_t>(len) + 1);
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        throw std::runtime_error(std::string(name) +
                                 (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + log.data());
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(const char* vs, const char* fs, const char* name) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, name);
    GLuint f = 0;
    try {
        f = Compile(GL_FRAGMENT_SHADER, fs, name);
    } catch (...) {
        // Nothing owns the vertex shader yet, so it is freed here before the exception goes on.
        glDeleteShader(v);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    // Detached, the shaders are deleted now rather than when the program is: an attached shader
    // keeps its source and compiled form for as long as the program lives.
    glDetachShader(id_, v);
    glDetachShader(id_, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len) + 1);
        glGetProgramInfoLog(id_, len, nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program is deleted here, once
        // its log has been read.
        glDeleteProgram(id_);
        id_ = 0;
        throw std::runtime_error(std::string(name) + " link: " + log.data());
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& o) noexcept : id_(std::exchange(o.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
    if (this != &o) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}

}  // namespace bd::gl
