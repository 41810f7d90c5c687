/*
 * Draws a batched frame with WebGL. The constructor builds the program, fills the index buffer
 * that the batches share and sets the blending and depth state; Draw then clears bars and canvas,
 * uploads the vertices and goes through the batches in order. The batcher counts y from the top
 * and GL from the bottom, so the shader flips positions and Draw flips the scissor boxes.
 */
#include "engine/backend/web/webgl_renderer.hpp"

#include "engine/backend/web/web_textures.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Maps output pixels to clip space, -1 to 1. With uSize 800 x 600, the point (200, 150) gives 200
// / 800 * 2 - 1 = -0.5 and likewise -0.5 for y, which the flip turns into 0.5, the upper half.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uSize;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec2 clip = aPosition / uSize * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// High precision where the device has it: texel coordinates of a 512-texel
// page need more than half floats give.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform float uGrey;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec4 texel = texture2D(uTexture, vUv);
    float luma = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    texel.rgb = mix(texel.rgb, vec3(luma), uGrey);
    gl_FragColor = texel * vColor;
}
)";

// The caller must delete the shader returned. On failure it is deleted here and the exception
// carries the compiler's log, cut to fit 512 bytes.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("WebGL shader does not compile: ") + log);
    }
    return shader;
}

float Unit(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

WebGlRenderer::WebGlRenderer(WebTextures& textures) : mTextures(textures) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    mProgram = glCreateProgram();
    glAttachShader(mProgram, vertex);
    glAttachShader(mProgram, fragment);
    glLinkProgram(mProgram);
    // GL keeps an attached shader until the program lets go of it, so both can be given up now.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("WebGL program does not link");
    glUseProgram(mProgram);
    // Locations exist only once the program is linked, and glUniform1i needs the program in use.
    mSize = glGetUniformLocation(mProgram, "uSize");
    mGrey = glGetUniformLocation(mProgram, "uGrey");
    glUniform1i(glGetUniformLocation(mProgram, "uTexture"), 0);
    mPosition = glGetAttribLocation(mProgram, "aPosition");
    mUv = glGetAttribLocation(mProgram, "aUv");
    mColor = glGetAttribLocation(mProgram, "aColor");

    glGenBuffers(1, &mVertices);
    glGenBuffers(1, &mIndices);
    // Each quad takes 4 vertices and 6 indices. The indices are drawn as 16-bit values, so a full
    // batch may not go past vertex 65535.
    const auto indices = QuadBatcher::QuadIndices(QuadBatcher::kMaxBatchQuads);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glEnableVertexAttribArray(static_cast<GLuint>(mPosition));
    glEnableVertexAttribArray(static_cast<GLuint>(mUv));
    glEnableVertexAttribArray(static_cast<GLuint>(mColor));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque canvas stays opaque: half-transparent over
    // opaque gives 0.5 * 1 + 1 * 0.5 = 1, where the colour factors would give 0.5 * 0.5 + 1 * 0.5
    // = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // WebTextures::Bind does not choose a unit, so unit 0, which uTexture reads, must stay the
    // active one.
    glActiveTexture(GL_TEXTURE0);
}

WebGlRenderer::~WebGlRenderer() {
    glDeleteBuffers(1, &mVertices);
    glDeleteBuffers(1, &mIndices);
    glDeleteProgram(mProgram);
}

void WebGlRenderer::Draw(const QuadBatcher& frame, PixelSize output, VertexColor bars) {
    glViewport(0, 0, output.w, output.h);
    glUseProgram(mProgram);
    glUniform2f(mSize, static_cast<float>(output.w), static_cast<float>(output.h));

    // The canvas's own colour, and bars where it does not reach: one clear
    // when the canvas fills the output.
    const VertexColor clear = frame.ClearColor();
    const PixelRect canvas = frame.CanvasRect();
    // The frame before leaves the scissor test on, and it would limit glClear as well.
    glDisable(GL_SCISSOR_TEST);
    if (canvas.x != 0 || canvas.y != 0 || canvas.w != output.w || canvas.h != output.h) {
        glClearColor(Unit(bars.r), Unit(bars.g), Unit(bars.b), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // In an output 1000 high, a canvas at y 100 and 700 high starts 1000 - 100 - 700 = 200
        // above the bottom. The clear below then leaves the bars alone.
        glScissor(canvas.x, output.h - canvas.y - canvas.h, canvas.w, canvas.h);
    }
    glClearColor(Unit(clear.r), Unit(clear.g), Unit(clear.b), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Needed also when the canvas fills the output, since every batch drawn sets its own box.
    glEnable(GL_SCISSOR_TEST);

    const auto& vertices = frame.Vertices();
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);

    constexpr GLsizei kStride = sizeof(QuadVertex);
    for (const QuadBatch& batch : frame.Batches()) {
        // A picture still decoding or failed leaves out only its own batch; the others are drawn.
        if (!mTextures.Bind(batch.texture, batch.smooth)) continue;
        glScissor(batch.clip.x, output.h - batch.clip.y - batch.clip.h, batch.clip.w, batch.clip.h);
        glUniform1f(mGrey, batch.greyscale ? 1.0f : 0.0f);
        // The shared indices count from a batch's first vertex.
        const std::size_t first = static_cast<std::size_t>(batch.firstQuad) * 4 * sizeof(QuadVertex);
        // The pointers move for each batch, as glDrawElements takes no base vertex. With firstQuad
        // 10 they start at vertex 40, which index 0 then means.
        glVertexAttribPointer(static_cast<GLuint>(mPosition), 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(first + offsetof(QuadVertex, x)));
        glVertexAttribPointer(static_cast<GLuint>(mUv), 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(first + offsetof(QuadVertex, u)));
        // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(static_cast<GLuint>(mColor), 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                              reinterpret_cast<const void*>(first + offsetof(QuadVertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

}  // namespace engine
