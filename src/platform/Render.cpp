// Drawing: the widgets' per-frame state, sprite textures, rounded cards, the frame itself and
// screenshots. Text is in Text.cpp, taps in UiInput.cpp.
#include "platform/Render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Images.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/PictureCache.h"
#include "platform/RenderCache.h"
#include "platform/SoftBlend.h"

// ---- widgets ---------------------------------------------------------------------------------

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    pressed_ = 0.12f;
    if (onClick) onClick();
}

void Button::Update(float dt) {
    pressed_ = std::max(0.f, pressed_ - dt);
}

float ParticleEffect::Rand01() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 7;
    seed_ ^= seed_ << 17;
    return float(seed_ >> 40) / float(1 << 24);
}

void ParticleEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitAcc_ = 1;  // the first puff appears at once
    if (Animator::Instant() && !ambient) return;
    Vec2 origin = gameObject->WorldPosition();
    for (int i = 0; i < burst; ++i) {
        float a = Rand01() * 6.2831853f;
        float sp = 0.5f + Rand01();
        particles_.push_back(
            {origin,
             {std::cos(a) * spread * 6 * sp + velocity.x, std::sin(a) * spread * 6 * sp + velocity.y},
             0,
             lifetime * (0.7f + 0.3f * Rand01())});
    }
    if (prewarm && loop) {
        for (float t = 0; t < lifetime; t += 0.1f) Update(0.1f);
    }
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleEffect::Emit(Vec2 origin) {
    Particle p;
    if (emitArea.x > 0 || emitArea.y > 0) {
        p.pos = origin + Vec2{(Rand01() - 0.5f) * emitArea.x, (Rand01() - 0.5f) * emitArea.y};
    } else {
        p.pos = origin + Vec2{(Rand01() - 0.5f) * spread, (Rand01() - 0.5f) * spread * 0.5f};
    }
    p.vel = {velocity.x + (Rand01() - 0.5f) * spread, velocity.y * (0.8f + 0.4f * Rand01())};
    p.age = 0;
    p.life = lifetime * (0.8f + 0.4f * Rand01());
    if (sizeJitter > 0) p.scale = 1 + (Rand01() * 2 - 1) * sizeJitter;
    if (alphaJitter > 0) p.alpha = 1 - Rand01() * alphaJitter;
    if (sway > 0) p.phase = Rand01() * 6.2831853f;
    particles_.push_back(p);
}

void ParticleEffect::Update(float dt) {
    constexpr float kSettleSeconds = 0.5f;
    const bool still = Animator::Instant();
    motion_ = std::clamp(motion_ + (still ? -dt : dt) / kSettleSeconds, 0.f, 1.f);
    if (still && !ambient) {
        particles_.clear();
        if (!loop && playing_ && (elapsed_ += dt) >= duration) playing_ = false;
        return;
    }
    // Still flakes neither fall, nor age away, nor make new ones.
    dt *= motion_;
    if (playing_) {
        elapsed_ += dt;
        if (!loop && elapsed_ >= duration) playing_ = false;
        emitAcc_ += dt * rate;
        Vec2 origin = gameObject->WorldPosition();
        while (playing_ && emitAcc_ >= 1 && rate > 0) {
            emitAcc_ -= 1;
            Emit(origin);
        }
    }
    for (auto& p : particles_) {
        p.age += dt;
        Vec2 v = p.vel;
        if (sway > 0) v.x += sway * std::sin(p.age * 1.7f + p.phase);
        p.pos += v * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](auto& p) { return p.age >= p.life; }),
        particles_.end());
}

float ParticleEffect::Opacity(const Particle& p) const {
    const float t = p.life > 0 ? p.age / p.life : 1;
    float a = 1 - t;
    if (!fadeOverLife) {
        const float edge = std::max(fadeEdge, 0.001f);
        a = std::min({1.f, t / edge, (1 - t) / edge});
    }
    return std::clamp(a, 0.f, 1.f) * p.alpha;
}

// ---- renderer --------------------------------------------------------------------------------

Renderer::Renderer(SDL_Renderer* r, bool owns) : r_(r), owns_(owns), cache_(std::make_unique<Cache>()) {
    if (!TTF_WasInit()) TTF_Init();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0)
        softwareWindow_ = SDL_RenderGetWindow(r_);
}

Renderer::~Renderer() {
    for (auto& [k, t] : cache_->sprites)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : cache_->texts)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : cache_->cards)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : cache_->fonts)
        if (f.font) TTF_CloseFont(f.font);
    if (cache_->backdrop.tex) SDL_DestroyTexture(cache_->backdrop.tex);
    if (owns_ && r_) SDL_DestroyRenderer(r_);
}

const Renderer::Tex* Renderer::SpriteTexture(const std::string& path, int w, int h) {
    // Even sizes only: a picture that grows or shrinks (a pop-in) makes half as many textures.
    w = std::clamp((w + 1) & ~1, 2, 2048);
    h = std::clamp((h + 1) & ~1, 2, 2048);
    std::string key = path + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = cache_->sprites.find(key);
    if (it != cache_->sprites.end()) {
        it->second.lastUsed = cache_->frame;
        return &it->second;
    }
    std::string full = Paths::DataFile(path);
    const bool svg = path.size() > 4 && path.substr(path.size() - 4) == ".svg";
    Tex t;
    t.lastUsed = cache_->frame;
    auto make = [&](SDL_Surface* surf) {
        t.tex = SDL_CreateTextureFromSurface(r_, surf);
        // The picture cache marks a picture with no see-through pixel by its blend mode.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        t.opaque = t.tex && SDL_GetSurfaceBlendMode(surf, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
        if (t.tex) {
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
        // A picture rasterised at the pixel size it is drawn at is copied, not scaled. A PNG, or an
        // SVG whose proportions differ from the box (kept by the rasteriser), is stretched to it.
        if (svg && surf->w == w && surf->h == h) {
            t.w = w;
            t.h = h;
        }
    };
    if (svg) {
        // While the window is being resized every frame has a new size: none of them is kept.
        const bool keep = scaleChangedAt_ == 0 || cache_->frame - scaleChangedAt_ > kSettleFrames;
        PictureCache::UseSvg(full, w, h, keep, make);
    } else if (SDL_Surface* surf = images::Load(full.c_str())) {
        make(surf);
        SDL_FreeSurface(surf);
    }
    return &(cache_->sprites[key] = t);
}

namespace {
constexpr size_t kKeptCardPixels = 1024 * 1024;  // 4 MB
}  // namespace

void Renderer::FillRoundedRect(Rect rc, float radius, Color c) {
    DrawCard(rc, radius, c, 0, {});
}

namespace {
// Coverage (0..1) of a pixel centred at (px, py) by a rounded rectangle from (0, 0) to (w, h):
// the distance to its edge, anti-aliased over one pixel.
float RoundedCoverage(float px, float py, float w, float h, float r) {
    const float qx = std::abs(px - w / 2) - (w / 2 - r), qy = std::abs(py - h / 2) - (h / 2 - r);
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
    return std::clamp(0.5f - d, 0.f, 1.f);
}

Uint32 Premix(Color fill, float fillCover, Color edge, float edgeCover) {
    // The fill over the outline, in straight alpha.
    const float fa = fill.a * fillCover, ea = edge.a * edgeCover * (1 - fa);
    const float a = fa + ea;
    if (a <= 0) return 0;
    auto ch = [&](float f, float e) { return Uint32((f * fa + e * ea) / a * 255 + 0.5f); };
    return Uint32(a * 255 + 0.5f) << 24 | ch(fill.r, edge.r) << 16 | ch(fill.g, edge.g) << 8 |
           ch(fill.b, edge.b);
}
}  // namespace

// A rounded card with its outline, from a texture made once at the card's pixel size (and dropped
// when it has not been drawn for a while): far cheaper to put on the screen every frame than its
// triangles, and its edges are smooth.
void Renderer::DrawCard(Rect rc, float radius, Color fill, float outlineWidth, Color outline) {
    const float ow = outlineWidth > 0 && outline.a > 0 ? outlineWidth : 0;
    Rect outer{rc.x - ow, rc.y - ow, rc.w + 2 * ow, rc.h + 2 * ow};
    radius = std::max(0.f, std::min(radius, std::min(rc.w, rc.h) / 2));
    if (radius < 0.5f && ow == 0) {
        const SDL_Color c{Uint8(fill.r * 255), Uint8(fill.g * 255), Uint8(fill.b * 255), Uint8(fill.a * 255)};
        if (c.a < 255 && rc.x == 0 && rc.y == 0 && rc.w == Input::kWidth && rc.h == Input::kHeight &&
            DimScreen(c))
            return;
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_FRect fr{rc.x, rc.y, rc.w, rc.h};
        SDL_RenderFillRectF(r_, &fr);
        return;
    }
    const float s = pxScale_;
    const int w = std::max(1, int(std::lround(outer.w * s))), h = std::max(1, int(std::lround(outer.h * s)));
    if (w > 4096 || h > 4096) return;
    auto q = [](float v) { return int(std::lround(v * 255)); };
    char key[160];
    std::snprintf(key, sizeof key, "%dx%d r%d o%d %d,%d,%d,%d %d,%d,%d,%d", w, h,
                  int(std::lround(radius * s * 4)), int(std::lround(ow * s * 4)), q(fill.r), q(fill.g),
                  q(fill.b), q(fill.a), q(outline.r), q(outline.g), q(outline.b), q(outline.a));
    auto it = cache_->cards.find(key);
    if (it == cache_->cards.end()) {
        Tex t;
        // Drawn into one buffer kept for every card and copied into the texture: a buffer of its
        // own per card would be new memory each time, and new pages cost more than the drawing.
        std::vector<Uint32>& px = cache_->cardPixels;
        if (px.size() < size_t(w) * size_t(h)) px.resize(size_t(w) * size_t(h));
        {
            const float r = radius * s, o = ow * s;
            auto rowAt = [&](int y) { return px.data() + size_t(y) * size_t(w); };
            // Only the corners need every pixel worked out: between them a row is one value across
            // its middle, and the rows between the corners are all the same. A card is symmetric,
            // so the top-left corner is worked out and mirrored into the other three.
            const int band = int(std::ceil(r + 2 * o)) + 2;
            const int halfW = (w + 1) / 2, halfH = (h + 1) / 2;
            const int bandX = std::min(band, halfW), bandY = std::min(band, halfH);
            auto pixel = [&](int x, int y) {
                const float cx = x + 0.5f, cy = y + 0.5f;
                const float edge = o > 0 ? RoundedCoverage(cx, cy, float(w), float(h), r + o) : 0;
                const float inner = RoundedCoverage(cx - o, cy - o, w - 2 * o, h - 2 * o, r);
                return Premix(fill, inner, outline, edge);
            };
            auto drawRow = [&](int y) {
                Uint32* row = rowAt(y);
                for (int x = 0; x < bandX; ++x) row[x] = row[w - 1 - x] = pixel(x, y);
                if (bandX < halfW) std::fill(row + bandX, row + w - bandX, pixel(bandX, y));
            };
            for (int y = 0; y < halfH; ++y) {
                if (y <= bandY)
                    drawRow(y);
                else
                    std::memcpy(rowAt(y), rowAt(bandY), size_t(w) * 4);
            }
            for (int y = halfH; y < h; ++y) std::memcpy(rowAt(y), rowAt(h - 1 - y), size_t(w) * 4);
            t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
            if (t.tex && SDL_UpdateTexture(t.tex, nullptr, px.data(), w * 4) != 0) {
                SDL_DestroyTexture(t.tex);
                t.tex = nullptr;
            }
            if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        }
        if (px.size() > kKeptCardPixels) std::vector<Uint32>().swap(px);  // a rare, very large card
        t.w = w;
        t.h = h;
        it = cache_->cards.emplace(key, t).first;
    }
    it->second.lastUsed = cache_->frame;
    if (!it->second.tex) {
        // No texture could be made: draw the card's triangles instead.
        if (ow > 0) FillRoundedGeometry(outer, radius + ow, outline);
        FillRoundedGeometry(rc, radius, fill);
        return;
    }
    SDL_FRect dst{outer.x, outer.y, w / s, h / s};
    SDL_RenderCopyF(r_, it->second.tex, nullptr, &dst);
}

// A panel's dim covers the whole canvas: on the window's own framebuffer it is blended here, with
// the bytes SDL's fill would give (platform/SoftBlend.h), at a fraction of its cost.
bool Renderer::DimScreen(SDL_Color c) {
    if (!softwareWindow_ || SDL_GetRenderTarget(r_)) return false;
    SDL_Rect vp{};
    SDL_RenderGetViewport(r_, &vp);
    if (vp.x != 0 || vp.y != 0) return false;  // bars above or left: SDL offsets its fill itself
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_RenderFlush(r_);  // what is queued below the dim must be drawn first
    SDL_Surface* screen = SDL_GetWindowSurface(softwareWindow_);
    if (!softblend::Supports(screen)) return false;
    const SDL_Rect px{0, 0, std::max(1, int(Input::kWidth * sx)), std::max(1, int(Input::kHeight * sy))};
    if (!softblend::BlendFill(screen, px, c)) return false;
    ++screenDims_;
    return true;
}

void Renderer::FillRoundedGeometry(Rect rc, float radius, Color c) {
    radius = std::max(0.f, std::min(radius, std::min(rc.w, rc.h) / 2));
    SDL_Color col{Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
    if (radius < 0.5f) {
        SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
        SDL_FRect fr{rc.x, rc.y, rc.w, rc.h};
        SDL_RenderFillRectF(r_, &fr);
        return;
    }
    // A fan around the centre through the four corner arcs.
    constexpr int kSeg = 8;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    float cx = rc.x + rc.w / 2, cy = rc.y + rc.h / 2;
    v.push_back({{cx, cy}, col, {0, 0}});
    const float corners[4][3] = {{rc.x + rc.w - radius, rc.y + radius, -90},
                                 {rc.x + rc.w - radius, rc.y + rc.h - radius, 0},
                                 {rc.x + radius, rc.y + rc.h - radius, 90},
                                 {rc.x + radius, rc.y + radius, 180}};
    for (auto& k : corners)
        for (int i = 0; i <= kSeg; ++i) {
            float a = (k[2] + 90.f * i / kSeg) * 3.14159265f / 180.f;
            v.push_back({{k[0] + std::cos(a) * radius, k[1] + std::sin(a) * radius}, col, {0, 0}});
        }
    int n = int(v.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i == n ? 1 : i + 1);
    }
    SDL_RenderGeometry(r_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

namespace {
struct DrawItem {
    int order;
    size_t seq;
    Component* c;
};

void Collect(GameObject* o, std::vector<DrawItem>& world, std::vector<DrawItem>& screen, size_t& seq) {
    if (!o->activeSelf() || o->destroyed()) return;
    for (auto& cp : o->Components()) {
        Component* c = cp.get();
        if (!c->enabled) continue;
        int order;
        if (auto* s = dynamic_cast<SpriteRenderer*>(c))
            order = s->sortingOrder;
        else if (auto* i = dynamic_cast<Image*>(c))
            order = i->sortingOrder;
        else if (auto* l = dynamic_cast<Label*>(c))
            order = l->sortingOrder;
        else if (auto* p = dynamic_cast<ParticleEffect*>(c))
            order = p->sortingOrder;
        else
            continue;
        (o->screenSpace ? screen : world).push_back({order, seq++, c});
    }
    for (GameObject* ch : o->children()) Collect(ch, world, screen, seq);
}
}  // namespace

bool Renderer::MakeQuad(Component* c, bool isScreen, const Input& in, Quad& q) {
    GameObject* o = c->gameObject;
    const Vec2 wp = o->WorldPosition(), sc = o->WorldScale();
    const Vec2 center = isScreen ? Input::CanvasToScreen(wp) : in.WorldToScreen(wp);
    const float zoom = isScreen ? 1.f : in.cameraZoom;
    q = Quad{};
    q.c = c;
    q.x = center.x;
    q.y = center.y;
    q.rot = o->WorldRotation();
    if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
        q.w = std::abs(s->size.x * sc.x) * zoom;
        q.h = std::abs(s->size.y * sc.y) * zoom;
        if (s->sprite.empty() || q.w < 1 || q.h < 1 || s->color.a <= 0) return false;
        q.sprite = s->sprite;
        q.color = s->color;
        q.flip = ((s->flipX != (sc.x < 0)) ? SDL_FLIP_HORIZONTAL : 0) |
                 ((s->flipY != (sc.y < 0)) ? SDL_FLIP_VERTICAL : 0);
        return true;
    }
    auto* im = dynamic_cast<Image*>(c);
    if (!im) return false;
    q.w = std::abs(im->size.x * sc.x) * zoom;
    q.h = std::abs(im->size.y * sc.y) * zoom;
    if (q.w < 1 || q.h < 1 || im->color.a <= 0) return false;
    q.fill = std::clamp(im->fillAmount, 0.f, 1.f);
    q.color = im->color;
    if (auto* b = o->GetComponent<Button>(); b && !b->interactable) q.color.a *= 0.6f;
    q.sprite = im->sprite;
    q.flip = im->flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // Corners and outlines grow and shrink with the card (a panel at another interface scale).
    const float k = std::min(std::abs(sc.x), std::abs(sc.y));
    q.radius = im->cornerRadius * k;
    if (im->outlineWidth > 0 && im->outlineColor.a > 0) {
        q.outlineWidth = im->outlineWidth * k;
        q.outline = im->outlineColor;
    }
    return true;
}

// Rasterised at the output's pixel size, so the copy to the screen is not scaled.
const Renderer::Tex* Renderer::QuadTexture(const Quad& q) {
    return SpriteTexture(q.sprite, int(std::ceil(q.w * pxScale_)), int(std::ceil(q.h * pxScale_)));
}

void Renderer::DrawQuad(const Quad& q) {
    if (q.sprite.empty()) {
        const float left = q.x - q.w / 2, top = q.y - q.h / 2;
        if (q.w * q.fill >= 1)
            DrawCard({left, top, q.w * q.fill, q.h}, q.radius, q.color, q.outlineWidth, q.outline);
        return;
    }
    const float s = pxScale_;
    const Tex* t = QuadTexture(q);
    if (!t || !t->tex || q.fill <= 0) return;
    SDL_SetTextureColorMod(t->tex, Uint8(q.color.r * 255), Uint8(q.color.g * 255), Uint8(q.color.b * 255));
    SDL_SetTextureAlphaMod(t->tex, Uint8(q.color.a * 255));
    // Faded, it must be blended with what is below.
    const bool copy = t->opaque && q.color.a >= 1;
    SDL_SetTextureBlendMode(t->tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float w = t->w > 0 ? t->w / s : q.w, h = t->h > 0 ? t->h / s : q.h;
    SDL_FRect dst{q.x - w / 2, q.y - h / 2, w * q.fill, h};
    // Most quads are neither turned nor mirrored: a plain copy, which the software renderer blits
    // straight onto the screen (its turning copy goes through a temporary surface of each quad).
    const bool plain = q.rot == 0 && q.flip == 0;
    SDL_Rect src{0, 0, 0, 0};
    if (q.fill < 1) {
        int tw = 0, th = 0;
        SDL_QueryTexture(t->tex, nullptr, nullptr, &tw, &th);
        src = {0, 0, std::max(1, int(tw * q.fill)), th};
    }
    const SDL_Rect* part = q.fill < 1 ? &src : nullptr;
    if (plain)
        SDL_RenderCopyF(r_, t->tex, part, &dst);
    else
        SDL_RenderCopyExF(r_, t->tex, part, &dst, -q.rot, nullptr, SDL_RendererFlip(q.flip));
}

void Renderer::ClearTo(Color c) {
    SDL_SetRenderDrawColor(r_, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255);
    SDL_RenderClear(r_);
}

// The backdrop is drawn into a texture of the output's own pixel size, so that putting it on the
// screen is one plain copy of opaque pixels, and again only when one of its quads or the output
// size has changed.
void Renderer::DrawBackdrop(std::vector<Quad>& quads) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    const int w = int(std::lround(Input::kWidth * sx)), h = int(std::lround(Input::kHeight * sy));
    Cache::Backdrop& b = cache_->backdrop;
    if (quads.empty() && !b.tex) {
        // Nothing behind the interface yet (the start scene): a texture of the clear colour would
        // only cost its making and copying.
        ClearTo(clearColor);
        return;
    }
    if (b.tex && (b.w != w || b.h != h)) {
        SDL_DestroyTexture(b.tex);
        b.tex = nullptr;
    }
    if (!b.tex && !b.failed) {
        b.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        b.failed = !b.tex;  // no target textures: draw the backdrop every frame instead
        b.w = w;
        b.h = h;
        b.quads.clear();
        b.valid = false;
    }
    if (!b.tex) {
        ClearTo(clearColor);
        for (const Quad& q : quads) DrawQuad(q);
        return;
    }
    if (!b.valid || quads != b.quads || clearColor != b.clear) {
        SDL_SetRenderTarget(r_, b.tex);
        SDL_RenderSetScale(r_, sx, sy);
        ClearTo(clearColor);
        for (const Quad& q : quads) DrawQuad(q);
        SDL_SetRenderTarget(r_, nullptr);
        SDL_SetTextureBlendMode(b.tex, SDL_BLENDMODE_NONE);
        b.quads.swap(quads);
        b.clear = clearColor;
        b.valid = true;
        ++backdropRedraws_;
    } else {
        // Its pictures stay in memory while it shows them: the next redraw (a drag) needs them.
        for (const Quad& q : quads)
            if (!q.sprite.empty()) QuadTexture(q);
    }
    // The letterbox bars around the canvas. Without bars the copy below covers every pixel, and
    // clearing the whole window first would be a second full-screen pass for nothing.
    SDL_Rect vp{};
    SDL_RenderGetViewport(r_, &vp);
    int ow = 0, oh = 0;
    const bool covers = SDL_GetRendererOutputSize(r_, &ow, &oh) == 0 && vp.x == 0 && vp.y == 0 &&
                        int(Input::kWidth * sx) >= ow && int(Input::kHeight * sy) >= oh;
    if (!covers) ClearTo(clearColor);
    SDL_FRect dst{0, 0, Input::kWidth, Input::kHeight};
    SDL_RenderCopyF(r_, b.tex, nullptr, &dst);
}

void Renderer::BackdropLost() {
    cache_->backdrop.valid = false;
}

void Renderer::Draw(Engine& engine) {
    ++cache_->frame;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    if (sx > 0 && sx != pxScale_) {
        if (cache_->frame > 1) scaleChangedAt_ = cache_->frame;
        pxScale_ = sx;
    }
    std::vector<DrawItem> world, screen;
    size_t seq = 0;
    for (auto& o : engine.Objects())
        if (!o->parent()) Collect(o.get(), world, screen, seq);
    auto byOrder = [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    };
    std::stable_sort(world.begin(), world.end(), byOrder);
    std::stable_sort(screen.begin(), screen.end(), byOrder);
    Input& in = engine.input();
    auto farOff = [](const Quad& q) { return q.y < -400 || q.y > Input::kHeight + 400; };

    // The world's pictures below kBackdropOrderBelow come first in the sorted list.
    size_t first = 0;
    std::vector<Quad> backdrop;
    for (; first < world.size() && world[first].order < kBackdropOrderBelow; ++first) {
        Quad q;
        if (MakeQuad(world[first].c, false, in, q) && !farOff(q)) backdrop.push_back(std::move(q));
    }
    DrawBackdrop(backdrop);

    auto drawList = [&](const std::vector<DrawItem>& list, size_t from, bool isScreen) {
        Quad q;
        for (size_t i = from; i < list.size(); ++i) {
            Component* c = list[i].c;
            if (dynamic_cast<SpriteRenderer*>(c) || dynamic_cast<Image*>(c)) {
                if (MakeQuad(c, isScreen, in, q) && (isScreen || !farOff(q))) DrawQuad(q);
                continue;
            }
            GameObject* o = c->gameObject;
            const Vec2 wp = o->WorldPosition(), sc = o->WorldScale();
            const Vec2 center = isScreen ? Input::CanvasToScreen(wp) : in.WorldToScreen(wp);
            const float zoom = isScreen ? 1.f : in.cameraZoom;
            if (!isScreen && (center.y < -400 || center.y > Input::kHeight + 400))
                continue;  // far off screen
            if (auto* l = dynamic_cast<Label*>(c)) {
                const LabelFit fit =
                    FitLabel(*l, sc, zoom, isScreen, [&](float s) { return TextWidth(l->text, s, l->face); });
                DrawText(l->text, center, fit.size, l->color, l->align, l->face,
                         l->outlineWidth * std::abs(sc.y) * zoom, l->outlineColor, fit.maxWidth, l->color.a);
            } else if (auto* p = dynamic_cast<ParticleEffect*>(c)) {
                if (p->particles().empty()) continue;
                // One texture and colour for all of an effect's particles (the snow has ~150).
                const Tex* puff = SpriteTexture(p->sprite, 64, 64);
                SDL_Texture* tex = puff ? puff->tex : nullptr;
                if (!tex) continue;
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(tex, Uint8(p->color.r * 255), Uint8(p->color.g * 255),
                                       Uint8(p->color.b * 255));
                for (auto& pt : p->particles()) {
                    float t = pt.life > 0 ? pt.age / pt.life : 1;
                    float sz = (p->startSize + (p->endSize - p->startSize) * t) * pt.scale * zoom;
                    Vec2 at = isScreen ? Input::CanvasToScreen(pt.pos) : in.WorldToScreen(pt.pos);
                    SDL_SetTextureAlphaMod(tex,
                                           Uint8(std::clamp(p->Opacity(pt) * p->color.a, 0.f, 1.f) * 255));
                    SDL_FRect dst{at.x - sz / 2, at.y - sz / 2, sz, sz};
                    SDL_RenderCopyF(r_, tex, nullptr, &dst);
                }
            }
        }
    };
    drawList(world, first, false);
    drawList(screen, 0, true);
    if (overlay) overlay(*this);
    // Drop text and cards that have not been drawn for a while (floating numbers and bars change
    // all the time), and pictures after longer (sizes left behind by a resized window).
    if (cache_->frame % 120 == 0) {
        auto drop = [&](std::unordered_map<std::string, Tex>& map, uint64_t idle) {
            for (auto it = map.begin(); it != map.end();) {
                if (cache_->frame - it->second.lastUsed > idle) {
                    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                    it = map.erase(it);
                } else {
                    ++it;
                }
            }
        };
        drop(cache_->texts, 240);
        drop(cache_->cards, 240);
        drop(cache_->sprites, 1200);
    }
}

namespace {
float screenTextShrink = 1;
}  // namespace

void SetScreenTextShrink(float factor) {
    screenTextShrink = factor;
}

float ScreenTextSize(float scaledSize) {
    if (screenTextShrink >= 1 || screenTextShrink <= 0) return scaledSize;
    return std::max(scaledSize, std::min(scaledSize / screenTextShrink, kMinScreenText));
}

LabelFit FitLabel(const Label& l, Vec2 scale, float zoom, bool screen,
                  const std::function<float(float)>& width) {
    float size = l.fontSize * std::abs(scale.y) * zoom;
    float maxWidth = l.maxWidth * std::abs(scale.x) * zoom;
    const bool oneLine = l.minFontSize > 0 && maxWidth > 0;
    if (oneLine) size = FitOneLine(size, l.minFontSize * std::abs(scale.y) * zoom, maxWidth, width);
    if (screen) size = ScreenTextSize(size);
    // A one-line label is shrunk to its width, never wrapped: "100%" stays whole in a chip even
    // where the floor of 20 px raised it past its width.
    if (!l.wrap) maxWidth = 0;
    return {size, maxWidth};
}

bool SaveScreenshot(Engine& engine, const std::string& path, std::string* error) {
    static SDL_Surface* surface = nullptr;
    static std::unique_ptr<Renderer> soft;
    if (!surface) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, int(Input::kWidth), int(Input::kHeight), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!r) {
            if (error) *error = std::string("software renderer: ") + SDL_GetError();
            return false;
        }
        soft = std::make_unique<Renderer>(r, true);
    }
    soft->Draw(engine);
    SDL_RenderFlush(soft->sdl());
    if (images::SavePng(surface, path.c_str()) != 0) {
        if (error) *error = std::string("cannot write ") + path + ": " + SDL_GetError();
        return false;
    }
    return true;
}
