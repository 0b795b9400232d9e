/*
 * Carries out batches with OpenGL ES. Each texture's GL objects belong to its `Texture`, and a
 * draw picks target, blending, program and source before it sends its vertices through one shared
 * buffer. Framebuffers and mipmaps are made at first need, and becoming a target marks the mipmaps
 * as out of date. Bindings stay in GL between calls, so a context must be current throughout, also
 * while these objects are destroyed.
 */
#include <malloc.h>

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/backend/gl_program.hpp"
#include "engine/storage/storage.hpp"

namespace {

class GlTexture : public TextureStorage {
public:
    GlTexture(int width, int height, const std::uint8_t* texels, int stride) {
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        // The rows may be part of a wider picture, and the stride tells GL where the next one
        // begins. The setting is global, so it goes back to 0 below; otherwise `write`, whose rows
        // are tightly packed, would be read with this stride.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
        // Until it is told otherwise a driver expects mipmaps, and sets memory aside for them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    GlTexture(const GlTexture&) = delete;
    ~GlTexture() override {
        // GL ignores the name 0, so a texture that was never a target needs no check.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &name_);
    }

    /// Mipmaps are made at first need, since most pictures are never drawn small.
    void bind_as_source(Filter filter) {
        glBindTexture(GL_TEXTURE_2D, name_);
        // Relies on the order of `Filter`: `nearest` and `linear` come before `halved` and need
        // the full-size level only.
        if (filter < Filter::halved || has_mipmaps_) return;
        glGenerateMipmap(GL_TEXTURE_2D);
        has_mipmaps_ = true;
    }

    void bind_as_target() {
        // The texels are about to change, so the next shrinking draw has to make its mipmaps anew.
        // `read` comes this way too, with the same effect.
        has_mipmaps_ = false;
        const bool is_new = framebuffer_ == 0;
        if (is_new) glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        // The framebuffer remembers its attachment, so attaching once is enough.
        if (is_new) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    }

private:
    GLuint name_ = 0;
    GLuint framebuffer_ = 0;
    bool has_mipmaps_ = false;
};

GlTexture& gl_texture(Texture& texture) {
    // Needs `allocate` to have run for this texture, since the storage is dereferenced unchecked.
    return static_cast<GlTexture&>(*texture.storage);
}

GLuint make_sampler(GLint shrinking, GLint enlarging) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    // A bound sampler overrides the texture's own filters, so one texture can be drawn with any
    // `Filter` without being changed itself.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

GLuint make_halving_sampler() {
    const GLuint sampler = make_sampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    // Level 1 is half as wide and high. A picture drawn at a fifth of its size would call for a
    // coarser level, but is held to this one.
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, 1);
    return sampler;
}

GLenum gl_factor(BlendFactor factor) {
    // Indexed by the enum's value, so the order here must follow `BlendFactor`.
    constexpr GLenum factors[] = {GL_ZERO,     GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR,
                                  GL_DST_ALPHA};
    return factors[static_cast<int>(factor)];
}

void set_blending(BlendMode mode, Channels channels) {
    const bool writes_color = channels != Channels::alpha;
    glColorMask(writes_color, writes_color, writes_color, channels != Channels::color);
    // Where alpha is kept, the new colour has to be weighted by it.
    if (channels == Channels::color && mode.source_color == BlendFactor::one) {
        mode.source_color = BlendFactor::target_alpha;
    }
    // Compared after the adjustment above, because a mode that now depends on the target's alpha
    // has to be blended.
    if (mode == blends::off) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(gl_factor(mode.source_color), gl_factor(mode.target_color), gl_factor(mode.source_alpha),
                        gl_factor(mode.target_alpha));
}

/// Cutting a draw short changes none of the pixels that it still makes.
void set_scissor(const std::optional<TexelBox>& box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->x, box->y, box->width, box->height);
}

void clear_to(Rgba color) {
    const float alpha = color[3] / 255.0F;
    // Divides by 255 for the byte's range and multiplies by alpha, as colours in a target are
    // weighted. {255, 128, 0, 128} gives an alpha of 0.502 and clears to 0.502, 0.252 and 0.
    const float weight = alpha / 255;
    glClearColor(color[0] * weight, color[1] * weight, color[2] * weight, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void describe_attribute(GLuint attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The
    // offset counts from the start of the buffer that is bound at this moment, so that must be
    // bound first.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// A shader's text, with each line `#include "FILE"` replaced by that file from the same folder.
std::string shader_source(const std::string& file) {
    constexpr std::string_view include = "#include \"";
    const auto read = [](const std::string& name) {
        const auto text = storage().read("shaders/" + name);
        if (!text) throw std::runtime_error("there is no file " + name);
        return *text;
    };
    std::string source;
    for (const std::string& line : split(read(file), '\n')) {
        // Cutting `#include "a.glsl"` at its quotes leaves the name as piece 1. The file goes in
        // as it is: includes within it are not followed.
        source += line.starts_with(include) ? read(split(line, '"')[1]) : line;
        source += '\n';
    }
    return source;
}

/// A software driver keeps textures on the heap. Left to itself, the allocator learns to hoard blocks of their size.
void give_large_blocks_back_when_freed() {
    // From 256 KiB up a block gets its own mapping, which returns to the system when freed.
    // Setting the threshold also stops glibc from raising it as such blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // But it takes and frees several MiB in every frame, and fetching those from the system anew is slow.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
}

class GlBackend : public Backend {
public:
    GlBackend() {
        glDisable(GL_DITHER);
        glGenVertexArrays(1, &vertex_array_);
        // The vertex array records the three attribute layouts below and stays bound, as does the
        // buffer, so `draw` only has to refill the latter.
        glBindVertexArray(vertex_array_);
        glGenBuffers(1, &vertex_buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
        describe_attribute(GlProgram::position_attribute, 2, GL_FLOAT, offsetof(Vertex, x));
        describe_attribute(GlProgram::uv_attribute, 2, GL_FLOAT, offsetof(Vertex, u));
        describe_attribute(GlProgram::color_attribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }
    ~GlBackend() override {
        glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
        glDeleteBuffers(1, &vertex_buffer_);
        glDeleteVertexArrays(1, &vertex_array_);
    }

    bool has_pixels() const override { return true; }

    void allocate(Texture& texture, const std::uint8_t* texels, int stride) override {
        // Replaces any earlier storage along with its framebuffer and mipmaps. The new texture is
        // made before the old one goes, so for a moment both take memory.
        texture.storage = std::make_unique<GlTexture>(texture.stored_width(), texture.stored_height(), texels, stride);
    }

    void write(Texture& texture, TexelBox box, const std::uint8_t* texels) override {
        gl_texture(texture).bind_as_source(Filter::linear);
        glTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    }

    void read(Texture& texture, TexelBox box, std::uint8_t* texels) override {
        // GL reads pixels from a framebuffer, not straight from a texture. The binding need not be
        // undone, as `draw` sets its target each time.
        gl_texture(texture).bind_as_target();
        glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    }

    void draw(const Batch& batch, Texture* window_stand_in) override {
        const DrawState& state = batch.state;
        if (Texture* target = state.target ? state.target.get() : window_stand_in) {
            gl_texture(*target).bind_as_target();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        set_blending(state.blend, state.channels);
        set_scissor(batch.scissor);
        // A clear obeys the colour mask and scissor set above but not the viewport, so it can
        // leave here. Any vertices in such a batch are ignored.
        if (batch.clear_color) return clear_to(*batch.clear_color);

        glViewport(state.viewport.x, state.viewport.y, state.viewport.width, state.viewport.height);
        program_for(batch).use(batch);
        bind_source(batch);
        // Giving the whole buffer anew lets the driver hand out fresh memory instead of waiting
        // for an earlier draw that still reads the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    }

    void prepare_to_shrink(Texture& texture) override { gl_texture(texture).bind_as_source(Filter::mipmapped); }

    std::shared_ptr<const Effect> make_effect(std::string_view shader, std::vector<Uniform> uniforms) override {
        // The entry goes in before its shader is loaded, so when `emplace` throws, an empty one
        // remains and later calls go straight to the null return.
        const auto [entry, is_new] = effects_.try_emplace(std::string(shader));
        auto& [name, program] = *entry;
        try {
            if (is_new) program.emplace(shader_source(name + ".glsl"));
        } catch (const std::runtime_error& error) {
            log_debug("shader " + name + ": " + error.what());
        }
        if (!program) return nullptr;
        // Must be worked out before the next statement moves the uniforms away.
        const double reach = program->reach(uniforms);
        return std::make_shared<Effect>(Effect{name, std::move(uniforms), reach, program->samples_at_uv()});
    }

private:
    const GlProgram& program_for(const Batch& batch) const {
        // Holds for any effect from `make_effect`, which returns one only for a loaded program;
        // entries are not removed while the back end lives.
        if (batch.state.effect) return *effects_.at(batch.state.effect->shader);
        return batch.texture ? textured_ : flat_;
    }

    void bind_source(const Batch& batch) {
        if (batch.texture) {
            gl_texture(*batch.texture).bind_as_source(batch.filter);
        } else {
            // An effect may read `picture` though the batch has none; the single white texel then
            // answers for every position.
            white_.bind_as_source(Filter::linear);
        }
        glBindSampler(0, samplers_[static_cast<int>(batch.filter)]);
    }

    // Both factors are weighted by alpha, so the product is too. These two programs are built
    // before the constructor's body runs, and unlike an effect's, their failure is not caught
    // here.
    GlProgram textured_{"void main() { result = texture(picture, uv) * tint; }"};
    GlProgram flat_{"void main() { result = tint; }"};
    /// A shader that failed to load stays here as none, so that it is tried once.
    std::map<std::string, std::optional<GlProgram>> effects_;
    GlTexture white_{1, 1, Rgba{255, 255, 255, 255}.data(), 1};
    /// One for each `Filter`.
    std::array<GLuint, 4> samplers_{make_sampler(GL_NEAREST, GL_NEAREST), make_sampler(GL_LINEAR, GL_LINEAR),
                                    make_halving_sampler(), make_sampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR)};
    GLuint vertex_array_ = 0;
    GLuint vertex_buffer_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_gl_backend() {
    // Comes first, so that the back end's own allocations already follow these settings, which
    // hold for the whole process.
    give_large_blocks_back_when_freed();
    return std::make_unique<GlBackend>();
}
