/*
 * Draws textured, vertex-coloured triangles through one OpenGL context and keeps a small record of
 * GL state so that repeated settings are skipped. create opens the context and setUp leaves one
 * program, one vertex buffer and one index buffer bound; later calls rely on those bindings and do
 * not renew them. bindWindow or bindTarget comes before drawing, since the size and direction they
 * store steer the projection, the scissor and the reading of pixels. draw then sets blend and
 * texture, streams the vertices, points the attributes at them and issues the GL draw. The context
 * has to be current whenever a method is called, and GL state changed elsewhere in it would make
 * the recorded blend, texture and scissor stale.
 */
#include "platform/render/GlBatcher.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/render/Renderer.h"

namespace platform {
namespace {

// The GL names used, as the GL and GL ES headers define them.
using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLboolean = unsigned char;
using GLbitfield = unsigned int;
using GLfloat = float;
using GLchar = char;
using GLsizeiptr = ptrdiff_t;
using GLintptr = ptrdiff_t;

constexpr GLenum GL_NO_ERROR = 0;
constexpr GLenum GL_TRIANGLES = 0x0004;
constexpr GLenum GL_ONE = 1, GL_ZERO = 0;
constexpr GLenum GL_SRC_ALPHA = 0x0302, GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum GL_BLEND = 0x0BE2, GL_SCISSOR_TEST = 0x0C11, GL_DEPTH_TEST = 0x0B71, GL_CULL_FACE = 0x0B44;
constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5, GL_PACK_ALIGNMENT = 0x0D05;
constexpr GLenum GL_MAX_TEXTURE_SIZE = 0x0D33;
constexpr GLenum GL_TEXTURE_2D = 0x0DE1, GL_TEXTURE0 = 0x84C0;
constexpr GLenum GL_UNSIGNED_BYTE = 0x1401, GL_UNSIGNED_SHORT = 0x1403, GL_UNSIGNED_INT = 0x1405;
constexpr GLenum GL_FLOAT = 0x1406;
constexpr GLenum GL_RGB = 0x1907, GL_RGBA = 0x1908;
constexpr GLenum GL_RENDERER = 0x1F01, GL_VERSION = 0x1F02, GL_EXTENSIONS = 0x1F03;
constexpr GLenum GL_NEAREST = 0x2600, GL_LINEAR = 0x2601;
constexpr GLenum GL_TEXTURE_MAG_FILTER = 0x2800, GL_TEXTURE_MIN_FILTER = 0x2801;
constexpr GLenum GL_TEXTURE_WRAP_S = 0x2802, GL_TEXTURE_WRAP_T = 0x2803, GL_CLAMP_TO_EDGE = 0x812F;
constexpr GLenum GL_COLOR_BUFFER_BIT = 0x4000;
constexpr GLenum GL_ARRAY_BUFFER = 0x8892, GL_ELEMENT_ARRAY_BUFFER = 0x8893;
constexpr GLenum GL_STREAM_DRAW = 0x88E0, GL_STATIC_DRAW = 0x88E4;
constexpr GLenum GL_FRAGMENT_SHADER = 0x8B30, GL_VERTEX_SHADER = 0x8B31;
constexpr GLenum GL_COMPILE_STATUS = 0x8B81, GL_LINK_STATUS = 0x8B82;
constexpr GLenum GL_FRAMEBUFFER = 0x8D40, GL_COLOR_ATTACHMENT0 = 0x8CE0;
constexpr GLenum GL_FRAMEBUFFER_COMPLETE = 0x8CD5;

// Attribute places, bound before linking.
constexpr GLuint kPosition = 0, kColour = 1, kTexCoord = 2;

// u_projection packs a scale in xy and an offset in zw, which is all that a 2D mapping from pixels
// to clip space needs, so no matrix is sent.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_colour;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_colour;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_colour = a_colour;
    v_texCoord = a_texCoord;
}
)";

// GLSL ES gives fragment shaders no default float precision, so one must be declared there; high
// precision is optional in ES 2, hence the inner test. Multiplying by a white texel leaves the
// vertex colour alone.
const char* const kFragmentShader = R"(
#ifdef GL_ES
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#endif
uniform sampler2D u_texture;
varying vec4 v_colour;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;
}
)";

}  // namespace

// The table of GL entry points, one typed pointer for each function used. The pointers start null
// and are filled by load, so nothing may be called through them before that.
struct GlBatcher::Functions {
// One list yields both the pointer declarations and the loading code, so the two cannot drift
// apart. A new GL function needs just one more row: return type, name without the gl prefix, then
// the parameter types.
#define QN_GL_FUNCTIONS(X)                                                                             \
    X(void, ActiveTexture, GLenum)                                                                     \
    X(void, AttachShader, GLuint, GLuint)                                                              \
    X(void, BindAttribLocation, GLuint, GLuint, const GLchar*)                                         \
    X(void, BindBuffer, GLenum, GLuint)                                                                \
    X(void, BindFramebuffer, GLenum, GLuint)                                                           \
    X(void, BindTexture, GLenum, GLuint)                                                               \
    X(void, BlendFuncSeparate, GLenum, GLenum, GLenum, GLenum)                                         \
    X(void, BufferData, GLenum, GLsizeiptr, const void*, GLenum)                                       \
    X(GLenum, CheckFramebufferStatus, GLenum)                                                          \
    X(void, Clear, GLbitfield)                                                                         \
    X(void, ClearColor, GLfloat, GLfloat, GLfloat, GLfloat)                                            \
    X(void, CompileShader, GLuint)                                                                     \
    X(GLuint, CreateProgram)                                                                           \
    X(GLuint, CreateShader, GLenum)                                                                    \
    X(void, DeleteBuffers, GLsizei, const GLuint*)                                                     \
    X(void, DeleteFramebuffers, GLsizei, const GLuint*)                                                \
    X(void, DeleteProgram, GLuint)                                                                     \
    X(void, DeleteShader, GLuint)                                                                      \
    X(void, DeleteTextures, GLsizei, const GLuint*)                                                    \
    X(void, Disable, GLenum)                                                                           \
    X(void, DrawArrays, GLenum, GLint, GLsizei)                                                        \
    X(void, DrawElements, GLenum, GLsizei, GLenum, const void*)                                        \
    X(void, Enable, GLenum)                                                                            \
    X(void, EnableVertexAttribArray, GLuint)                                                           \
    X(void, FramebufferTexture2D, GLenum, GLenum, GLenum, GLuint, GLint)                               \
    X(void, GenBuffers, GLsizei, GLuint*)                                                              \
    X(void, GenFramebuffers, GLsizei, GLuint*)                                                         \
    X(void, GenTextures, GLsizei, GLuint*)                                                             \
    X(GLenum, GetError)                                                                                \
    X(void, GetIntegerv, GLenum, GLint*)                                                               \
    X(void, GetProgramInfoLog, GLuint, GLsizei, GLsizei*, GLchar*)                                     \
    X(void, GetProgramiv, GLuint, GLenum, GLint*)                                                      \
    X(void, GetShaderInfoLog, GLuint, GLsizei, GLsizei*, GLchar*)                                      \
    X(void, GetShaderiv, GLuint, GLenum, GLint*)                                                       \
    X(const unsigned char*, GetString, GLenum)                                                         \
    X(GLint, GetUniformLocation, GLuint, const GLchar*)                                                \
    X(void, LinkProgram, GLuint)                                                                       \
    X(void, PixelStorei, GLenum, GLint)                                                                \
    X(void, ReadPixels, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)                         \
    X(void, Scissor, GLint, GLint, GLsizei, GLsizei)                                                   \
    X(void, ShaderSource, GLuint, GLsizei, const GLchar* const*, const GLint*)                         \
    X(void, TexImage2D, GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)    \
    X(void, TexParameteri, GLenum, GLenum, GLint)                                                      \
    X(void, TexSubImage2D, GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) \
    X(void, Uniform1i, GLint, GLint)                                                                   \
    X(void, Uniform4f, GLint, GLfloat, GLfloat, GLfloat, GLfloat)                                      \
    X(void, UseProgram, GLuint)                                                                        \
    X(void, VertexAttribPointer, GLuint, GLint, GLenum, GLboolean, GLsizei, const void*)               \
    X(void, Viewport, GLint, GLint, GLsizei, GLsizei)
#define QN_GL_DECLARE(ret, name, ...) ret(SDLCALL* name)(__VA_ARGS__) = nullptr;
    // The row X(void, ActiveTexture, GLenum) becomes a member named ActiveTexture, a pointer to a
    // function that takes a GLenum and returns nothing.
    QN_GL_FUNCTIONS(QN_GL_DECLARE)
#undef QN_GL_DECLARE

    // False, naming the first missing function, when one cannot be found.
    bool load(std::string& missing) {
#define QN_GL_LOAD(ret, name, ...)                                                          \
    name = reinterpret_cast<ret(SDLCALL*)(__VA_ARGS__)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                                            \
        missing = "gl" #name;                                                               \
        return false;                                                                       \
    }
        // Each row turns into a lookup and a null test, and the first failure returns at once,
        // leaving the pointers of later rows null. The context must already be current, because on
        // some platforms the addresses belong to it.
        QN_GL_FUNCTIONS(QN_GL_LOAD)
#undef QN_GL_LOAD
        return true;
    }
#undef QN_GL_FUNCTIONS
};

// From the context onwards a failure simply returns null: the unique_ptr destroys the half-made
// object, and its destructor releases the context and resets the attributes.
std::unique_ptr<GlBatcher> GlBatcher::create(SDL_Window* window, bool es, std::string& why) {
    std::unique_ptr<GlBatcher> b(new GlBatcher);
    b->window_ = window;
    b->es_ = es;
    // SDL keeps these attributes globally and applies them to the next context made, so values
    // left by other code are dropped first.
    SDL_GL_ResetAttributes();
    if (es) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    b->context_ = SDL_GL_CreateContext(window);
    if (!b->context_) {
        why = std::string("no context: ") + SDL_GetError();
        // The destructor leaves early when there is no context, so the attributes have to be put
        // back here.
        SDL_GL_ResetAttributes();
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(window, b->context_) != 0) {
        why = std::string("cannot use the context: ") + SDL_GetError();
        return nullptr;
    }
    if (!b->setUp(why)) return nullptr;
    return b;
}

// Runs once, with the context current. The order matters: functions are loaded before any GL call,
// the version is known before the index width is chosen, and the program is in use before its
// uniforms are set.
bool GlBatcher::setUp(std::string& why) {
    gl_ = std::make_unique<Functions>();
    std::string missing;
    if (!gl_->load(missing)) {
        why = "no " + missing;
        return false;
    }
    // What the context is, rather than what was asked: a system without
    // desktop GL (Android) gives ES whatever the request.
    const char* version = reinterpret_cast<const char*>(gl_->GetString(GL_VERSION));
    // The test of version also guards the next reads: es_ is true just when the string exists and
    // its first nine characters matched, so for "OpenGL ES 3.2" index 9 is the space and index 10
    // the digit 3.
    es_ = version && std::strncmp(version, "OpenGL ES", 9) == 0;
    const char* extensions = reinterpret_cast<const char*>(gl_->GetString(GL_EXTENSIONS));
    // ES 3 has 32-bit indices in its core and need not list the extension.
    const bool es3 = es_ && version[9] == ' ' && version[10] >= '3' && version[10] <= '9';
    // This fixes the element size of the index buffer and the type passed to glDrawElements, which
    // must agree. The extension string may be null, so it is tested before being searched.
    wideIndices_ = !es_ || es3 || (extensions && std::strstr(extensions, "GL_OES_element_index_uint"));
    gl_->GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

    // Returns 0 on failure, with the driver's log in why and the shader object already deleted, so
    // a caller has only its own earlier shaders to clean up.
    auto compile = [&](GLenum kind, const char* source) -> GLuint {
        const GLuint s = gl_->CreateShader(kind);
        gl_->ShaderSource(s, 1, &source, nullptr);
        gl_->CompileShader(s);
        GLint ok = 0;
        gl_->GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char text[512] = {};
            gl_->GetShaderInfoLog(s, sizeof text, nullptr, text);
            why = std::string("shader not compiled: ") + text;
            gl_->DeleteShader(s);
            return 0;
        }
        return s;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!fs) {
        gl_->DeleteShader(vs);
        return false;
    }
    program_ = gl_->CreateProgram();
    gl_->AttachShader(program_, vs);
    gl_->AttachShader(program_, fs);
    gl_->BindAttribLocation(program_, kPosition, "a_position");
    gl_->BindAttribLocation(program_, kColour, "a_colour");
    gl_->BindAttribLocation(program_, kTexCoord, "a_texCoord");
    gl_->LinkProgram(program_);
    // A shader attached to a program is only marked for deletion and lives as long as the program
    // does, so both can be let go here whether or not linking worked.
    gl_->DeleteShader(vs);
    gl_->DeleteShader(fs);
    GLint linked = 0;
    gl_->GetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char text[512] = {};
        gl_->GetProgramInfoLog(program_, sizeof text, nullptr, text);
        why = std::string("shaders not linked: ") + text;
        return false;
    }
    // glUniform calls act on the program in use. This is the only program, so it stays in use and
    // setProjection can write its uniform directly.
    gl_->UseProgram(program_);
    // The sampler reads texture unit 0, the unit that the texture calls in this class bind to.
    gl_->Uniform1i(gl_->GetUniformLocation(program_, "u_texture"), 0);
    projection_ = gl_->GetUniformLocation(program_, "u_projection");

    gl_->GenBuffers(1, &vertexBuffer_);
    gl_->GenBuffers(1, &indexBuffer_);
    // Both buffers stay bound from here on. upload, reserveQuadIndices and pointAttributes name
    // only the binding point, so binding another buffer there would send their data or offsets to
    // the wrong place.
    gl_->BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl_->EnableVertexAttribArray(kPosition);
    gl_->EnableVertexAttribArray(kColour);
    gl_->EnableVertexAttribArray(kTexCoord);

    // Plain colour is drawn from one white texel, so one shader serves all.
    const uint32_t white = 0xFFFFFFFFu;
    white_ = makeTexture(1, 1, 4, &white, why);
    if (!white_) return false;
    gl_->ActiveTexture(GL_TEXTURE0);
    gl_->Disable(GL_DEPTH_TEST);
    // setProjection flips y for the window but not for a framebuffer, so the same quad winds one
    // way on one and the other way on the other; with culling on, one of the two would lose its
    // quads.
    gl_->Disable(GL_CULL_FACE);
    // Rows read back are packed without padding, as readPixels expects when it steps by the
    // rectangle's width.
    gl_->PixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!reserveQuadIndices(4096)) {
        why = "no memory for the index buffer";
        return false;
    }
    // Picks up an error from any call since makeTexture's own check, such as the index buffer's
    // store not being allocated.
    if (gl_->GetError() != GL_NO_ERROR) {
        why = "the GL reported an error while setting up";
        return false;
    }
    // The white texel and the first indices are left out of the upload count, which starts from
    // zero for the caller.
    bytes_ = 0;
    return true;
}

GlBatcher::~GlBatcher() {
    if (!context_) return;
    if (gl_ && gl_->DeleteProgram) {
        if (program_) gl_->DeleteProgram(program_);
        // GL ignores the name 0 when deleting, so objects that were never made need no test of
        // their own.
        const GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
        gl_->DeleteBuffers(2, buffers);
        const GLuint textures[2] = {white_, scratch_};
        gl_->DeleteTextures(2, textures);
    }
    // Last, because the deletions above need the context.
    SDL_GL_DeleteContext(context_);
    SDL_GL_ResetAttributes();
}

// The renderer's name is matched as a case-sensitive substring, since drivers add details around
// it. A missing name counts as not being a CPU rasteriser.
bool GlBatcher::rasterisesOnCpu() const {
    const unsigned char* name = gl_->GetString(GL_RENDERER);
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") ||
           std::strstr(n, "Software Rasterizer") || std::strstr(n, "SWR");
}

std::string GlBatcher::version() const {
    const unsigned char* v = gl_->GetString(GL_VERSION);
    return v ? reinterpret_cast<const char*>(v) : "";
}

// On an 800 x 600 window the scale is (2/800, -2/600) and the offset (-1, 1), so pixel (0, 0) goes
// to (-1, 1) and (800, 600) to (1, -1). In a framebuffer of that size pixel (0, 0) goes to (-1,
// -1). A side of zero gives scale 0 instead of a division by zero.
void GlBatcher::setProjection() {
    // Pixels (y down from the top left) to clip space. A framebuffer keeps
    // the picture's top row first, as image textures keep theirs, so there
    // y runs up.
    const float sx = width_ > 0 ? 2.0f / width_ : 0, sy = height_ > 0 ? 2.0f / height_ : 0;
    if (inTarget_)
        gl_->Uniform4f(projection_, sx, sy, -1, -1);
    else
        gl_->Uniform4f(projection_, sx, -sy, -1, 1);
}

// The size and inTarget_ are stored before setProjection and setScissor because both read them. A
// scissor does not outlive a change of surface, so a caller that wants one sets it again after
// binding.
void GlBatcher::bindWindow(int width, int height) {
    gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = width;
    height_ = height;
    inTarget_ = false;
    gl_->Viewport(0, 0, width, height);
    setProjection();
    setScissor(nullptr);
}

void GlBatcher::bindTarget(unsigned fbo, int width, int height) {
    gl_->BindFramebuffer(GL_FRAMEBUFFER, fbo);
    width_ = width;
    height_ = height;
    inTarget_ = true;
    gl_->Viewport(0, 0, width, height);
    setProjection();
    setScissor(nullptr);
}

void GlBatcher::clear() {
    // glClear obeys the scissor test, so the test is lifted for the clear and then restored;
    // scissorOn_ is untouched and the rectangle stays in the GL.
    if (scissorOn_) gl_->Disable(GL_SCISSOR_TEST);
    gl_->ClearColor(0, 0, 0, 1);
    gl_->Clear(GL_COLOR_BUFFER_BIT);
    if (scissorOn_) gl_->Enable(GL_SCISSOR_TEST);
}

void GlBatcher::setScissor(const SDL_Rect* r) {
    if (!r) {
        if (scissorOn_) gl_->Disable(GL_SCISSOR_TEST);
        scissorOn_ = false;
        return;
    }
    // GL counts the window's rows from the bottom. With a height of 600, a rectangle at y 10 and
    // 50 high starts at 600 - 60 = 540. A framebuffer already has row 0 first, so its y passes
    // unchanged.
    const int y = inTarget_ ? r->y : height_ - (r->y + r->h);
    // A negative size is an error to glScissor and would leave the former rectangle in force;
    // clamped to 0 it cuts everything away.
    gl_->Scissor(r->x, y, std::max(r->w, 0), std::max(r->h, 0));
    if (!scissorOn_) gl_->Enable(GL_SCISSOR_TEST);
    scissorOn_ = true;
    scissor_ = *r;
}

void GlBatcher::useBlend(BlendMode blend) {
    const int mode = static_cast<int>(blend);
    // blend_ starts at -1, which matches no mode that is drawn with, so the first call reaches the
    // GL.
    if (mode == blend_) return;
    if (blend == BlendMode::None) {
        gl_->Disable(GL_BLEND);
    } else {
        // Blending needs switching on only when coming from None or from the unknown state;
        // between the two blending modes just the factors change.
        if (blend_ < 0 || blend_ == static_cast<int>(BlendMode::None)) gl_->Enable(GL_BLEND);
        // Straight alpha; the destination's alpha is kept (additive) or
        // composed as coverage (normal), as the in-memory drawing does.
        if (blend == BlendMode::Additive)
            gl_->BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            gl_->BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    blend_ = mode;
}

// Texture 0 stands for plain colour and is replaced by the white texel. Skipping a repeated bind
// is right only while boundTexture_ follows every glBindTexture, which is why the other methods
// that bind also set it.
void GlBatcher::bindTexture(unsigned texture) {
    const GLuint t = texture ? texture : white_;
    if (t == boundTexture_) return;
    gl_->BindTexture(GL_TEXTURE_2D, t);
    boundTexture_ = t;
}

// Grows the buffer at least twofold so that slowly lengthening batches do not rebuild it each
// time: with 4096 quads held, a request for 5000 makes 8192. With 16-bit indices growth stops at
// kNarrowQuads and true is still returned, so callers go by indexQuads_ for what is covered.
bool GlBatcher::reserveQuadIndices(size_t quads) {
    if (quads <= indexQuads_) return true;
    // With 16-bit indices a draw reaches 65536 vertices at most; longer
    // batches are drawn in runs of that many.
    const size_t limit = wideIndices_ ? SIZE_MAX / 24 : kNarrowQuads;
    size_t want = std::max(quads, indexQuads_ * 2);
    want = std::min(want, limit);
    if (want <= indexQuads_) return true;
    const size_t size = wideIndices_ ? 4 : 2;
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(want * 6 * size);
    } catch (const std::bad_alloc&) {
        // The old buffer and indexQuads_ are unchanged, so drawing can go on with what is there.
        return false;
    }
    for (size_t q = 0; q < want; ++q) {
        const uint32_t b = static_cast<uint32_t>(q * 4);
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 starts at vertex 4
        // and gets 4, 5, 6, 4, 6, 7.
        const uint32_t k[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        for (int i = 0; i < 6; ++i) {
            if (wideIndices_)
                std::memcpy(bytes.data() + (q * 6 + i) * 4, &k[i], 4);
            else {
                // The cast loses nothing: the narrow limit of 16384 quads makes the highest index
                // 65535.
                const uint16_t s = static_cast<uint16_t>(k[i]);
                std::memcpy(bytes.data() + (q * 6 + i) * 2, &s, 2);
            }
        }
    }
    gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                    GL_STATIC_DRAW);
    bytes_ += bytes.size();
    indexQuads_ = want;
    return true;
}

void GlBatcher::useNarrowIndices() {
    if (!wideIndices_) return;
    wideIndices_ = false;
    // The buffer still holds 32-bit values that a 16-bit draw would misread, so its coverage is
    // declared zero, which forces a rebuild. Nothing switches back to wide indices afterwards.
    indexQuads_ = 0;
    reserveQuadIndices(4096);
}

void GlBatcher::upload(const void* data, size_t bytes) {
    // A fresh store each time: the driver hands over a new one rather than
    // waiting for draws still reading the old.
    gl_->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
    bytes_ += bytes;
}

// ES 2 has no base-vertex draw, so a later run is reached by moving the attribute pointers while
// the indices start again at 0. The colour bytes are normalised, so 255 arrives in the shader as
// 1.0; positions and texture coordinates pass as they are.
void GlBatcher::pointAttributes(size_t first) {
    const size_t base = first * sizeof(Vertex);
    auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    gl_->VertexAttribPointer(kPosition, 2, GL_FLOAT, 0, sizeof(Vertex), at(offsetof(Vertex, pos)));
    gl_->VertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, 1, sizeof(Vertex), at(offsetof(Vertex, color)));
    gl_->VertexAttribPointer(kTexCoord, 2, GL_FLOAT, 0, sizeof(Vertex), at(offsetof(Vertex, uv)));
}

// Both paths drop an incomplete tail: 8 indices draw two triangles, and 7 vertices without indices
// draw one quad. Nothing is reported when a batch is dropped.
void GlBatcher::draw(const Vertex* vertices, size_t count, const int* indices, size_t indexCount,
                     unsigned texture, BlendMode blend) {
    if (count == 0) return;
    useBlend(blend);
    bindTexture(texture);
    if (indices) {
        // Triangles of their own: their corners laid out one after another.
        const size_t corners = indexCount / 3 * 3;
        if (corners == 0) return;
        try {
            // The vector is a member so that its memory is reused from one draw to the next.
            expanded_.resize(corners * sizeof(Vertex));
        } catch (const std::bad_alloc&) {
            return;
        }
        Vertex* out = reinterpret_cast<Vertex*>(expanded_.data());
        for (size_t i = 0; i < corners; ++i) {
            const int k = indices[i];
            // One index outside the vertices drops the whole batch, before anything is uploaded or
            // drawn.
            if (k < 0 || static_cast<size_t>(k) >= count) return;
            out[i] = vertices[k];
        }
        upload(expanded_.data(), corners * sizeof(Vertex));
        pointAttributes(0);
        gl_->DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners));
        ++draws_;
        return;
    }
    const size_t quads = count / 4;
    if (quads == 0) return;
    // The result can be ignored: after a failed or capped growth the loop below draws in runs of
    // whatever the buffer covers, and zero coverage is caught next.
    reserveQuadIndices(quads);
    if (indexQuads_ == 0) return;
    upload(vertices, quads * 4 * sizeof(Vertex));
    // With 16-bit indices, 20000 quads become two draws, 16384 quads and then 3616 with the
    // attributes starting at vertex 65536. The vertices are uploaded just once for both.
    for (size_t first = 0; first < quads; first += indexQuads_) {
        const size_t n = std::min(indexQuads_, quads - first);
        pointAttributes(first * 4);
        gl_->DrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6),
                          wideIndices_ ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
        ++draws_;
    }
}

void GlBatcher::drawPixels(const SDL_Rect& r, const uint32_t* pixels) {
    if (r.w <= 0 || r.h <= 0) return;
    std::string why;
    // Made on first use and kept until the destructor; each call gives the same texture a new
    // store of the rectangle's size.
    if (!scratch_) scratch_ = makeTexture(1, 1, 4, nullptr, why);
    if (!scratch_) return;
    gl_->BindTexture(GL_TEXTURE_2D, scratch_);
    boundTexture_ = scratch_;
    gl_->PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, r.w, r.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    bytes_ += static_cast<uint64_t>(r.w) * r.h * 4;
    // The quad covers exactly one pixel per texel, so nearest sampling copies values without
    // mixing neighbours.
    setFilter(scratch_, false);
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float x1 = x0 + r.w, y1 = y0 + r.h;
    const Color4B white(255, 255, 255, 255);
    // White leaves the texels unchanged, and v 0 at the top edge puts the first row of pixels at
    // the top. Going through draw makes the projection and scissor apply as for other quads.
    const Vertex quad[4] = {{{x0, y0}, white, {0, 0}},
                            {{x1, y0}, white, {1, 0}},
                            {{x1, y1}, white, {1, 1}},
                            {{x0, y1}, white, {0, 1}}};
    draw(quad, 4, nullptr, 0, scratch_, BlendMode::None);
}

bool GlBatcher::readPixels(const SDL_Rect& r, uint32_t* pixels) {
    if (r.w <= 0 || r.h <= 0) return true;
    // The rectangle must lie wholly inside the drawing area, as GL leaves pixels outside it
    // undefined. An empty rectangle counts as success and writes nothing.
    if (r.x < 0 || r.y < 0 || r.x + r.w > width_ || r.y + r.h > height_) return false;
    const int y = inTarget_ ? r.y : height_ - (r.y + r.h);
    gl_->ReadPixels(r.x, y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (gl_->GetError() != GL_NO_ERROR) return false;
    if (!inTarget_) {
        // The window's rows come bottom up.
        for (int top = 0, bottom = r.h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels + static_cast<size_t>(top) * r.w,
                             pixels + static_cast<size_t>(top + 1) * r.w,
                             pixels + static_cast<size_t>(bottom) * r.w);
    }
    return true;
}

unsigned GlBatcher::makeTexture(int width, int height, int channels, const void* pixels, std::string& why) {
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) {
        why = "larger than the GPU's " + std::to_string(maxTextureSize_) + " pixels a side";
        return 0;
    }
    // Old errors are drained first so that the check after glTexImage2D speaks for this texture
    // alone.
    while (gl_->GetError() != GL_NO_ERROR) {
    }
    GLuint t = 0;
    gl_->GenTextures(1, &t);
    gl_->BindTexture(GL_TEXTURE_2D, t);
    boundTexture_ = t;
    // GL's default minifying filter wants mipmaps, and a texture without them would be incomplete
    // and sample as black. Clamping matters likewise, as ES 2 requires it for sizes that are not
    // powers of two.
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // RGB rows are tightly packed: 5 pixels take 15 bytes, where an alignment of 4 would make GL
    // step 16 and skew the image.
    gl_->PixelStorei(GL_UNPACK_ALIGNMENT, channels == 4 ? 4 : 1);
    const GLenum format = channels == 4 ? GL_RGBA : GL_RGB;
    // The internal format equals the pixel format because ES 2 demands that they match.
    gl_->TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                    pixels);
    if (gl_->GetError() != GL_NO_ERROR) {
        gl_->DeleteTextures(1, &t);
        boundTexture_ = 0;
        why = "the GL refused it";
        return 0;
    }
    // Null pixels only reserve storage, so they add nothing to the upload count.
    if (pixels) bytes_ += static_cast<uint64_t>(width) * height * channels;
    return t;
}

void GlBatcher::setFilter(unsigned texture, bool linear) {
    gl_->BindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
    const GLint f = linear ? GL_LINEAR : GL_NEAREST;
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

void GlBatcher::deleteTexture(unsigned texture) {
    if (!texture) return;
    // GL drops the binding of a deleted texture, so the record must not go on naming it.
    if (boundTexture_ == texture) boundTexture_ = 0;
    gl_->DeleteTextures(1, &texture);
}

// The texture is attached, not owned: it has to outlive its use as a target, and deleting the
// framebuffer leaves it in place.
unsigned GlBatcher::makeFramebuffer(unsigned texture) {
    GLuint fbo = 0;
    gl_->GenFramebuffers(1, &fbo);
    gl_->BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = gl_->CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Back to whatever was drawn on.
    gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        gl_->DeleteFramebuffers(1, &fbo);
        return 0;
    }
    return fbo;
}

void GlBatcher::deleteFramebuffer(unsigned fbo) {
    if (fbo) gl_->DeleteFramebuffers(1, &fbo);
}

// Shows the finished back buffer. Its contents are undefined afterwards in general, so the next
// frame cannot count on finding this one there.
void GlBatcher::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform
