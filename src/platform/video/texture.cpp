/*
 * Puts a bitmap on the graphics card through OpenGL ES and overwrites parts of it later, which
 * needs a current context, for deletion too. Making, pasting and deleting each raise the one
 * counter that the textures share.
 */
#include "platform/video/texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace platform {

Texture::Texture(const Bitmap& bitmap)
    : size_{static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())} {
    ++changes_;
    glGenTextures(1, &name_);
    bind();
    // The default filter reads smaller mipmap levels, which are not uploaded here; sampling would
    // then give black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, bitmap.width(), bitmap.height(), 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 bitmap.pixels().data());
}

Texture::~Texture() {
    ++changes_;
    glDeleteTextures(1, &name_);
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::paste(const Bitmap& bitmap, int x, int y) {
    ++changes_;
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                    bitmap.pixels().data());
}

} // namespace platform
