#pragma once

#include "engine/render/quad_batcher.hpp"

#include <GLES2/gl2.h>

namespace engine {

class WebTextures;

// Draws a frame's batches with WebGL into the canvas: one draw call per
// batch under its clip (a scissor), the vertices uploaded once a frame, one
// index pattern for every batch, greyscale and tint in the shader.
class WebGlRenderer {
public:
    // Needs the canvas's WebGL context current. Throws std::runtime_error
    // when the shaders do not build.
    explicit WebGlRenderer(WebTextures& textures);
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // The batcher's frame into an output of the given size, with `bars`
    // around the canvas where it does not reach.
    void Draw(const QuadBatcher& frame, PixelSize output, VertexColor bars);

private:
    WebTextures& mTextures;
    GLuint mProgram = 0;
    GLuint mVertices = 0;
    GLuint mIndices = 0;
    GLint mSize = -1;
    GLint mGrey = -1;
    GLint mPosition = -1;
    GLint mUv = -1;
    GLint mColor = -1;
};

}  // namespace engine
