// Drawing: the widgets' per-frame state, sprite textures, rounded cards, the frame itself and
// screenshots. Text is in Text.cpp, taps in UiInput.cpp.
#include "platform/Render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/RenderCache.h"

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
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleEffect::Update(float dt) {
    if (playing_) {
        elapsed_ += dt;
        if (!loop && elapsed_ >= duration) playing_ = false;
        emitAcc_ += dt * rate;
        Vec2 origin = gameObject->WorldPosition();
        while (playing_ && emitAcc_ >= 1 && rate > 0) {
            emitAcc_ -= 1;
            Vec2 jitter{(Rand01() - 0.5f) * spread, (Rand01() - 0.5f) * spread * 0.5f};
            Vec2 v{velocity.x + (Rand01() - 0.5f) * spread, velocity.y * (0.8f + 0.4f * Rand01())};
            particles_.push_back({origin + jitter, v, 0, lifetime * (0.8f + 0.4f * Rand01())});
        }
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.pos += p.vel * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](auto& p) { return p.age >= p.life; }),
        particles_.end());
}

// ---- renderer --------------------------------------------------------------------------------

Renderer::Renderer(SDL_Renderer* r, bool owns) : r_(r), owns_(owns), cache_(std::make_unique<Cache>()) {
    if (!TTF_WasInit()) TTF_Init();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    for (auto& [k, t] : cache_->sprites)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : cache_->texts)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : cache_->fonts)
        if (f) TTF_CloseFont(f);
    if (owns_ && r_) SDL_DestroyRenderer(r_);
}

SDL_Texture* Renderer::SpriteTexture(const std::string& path, int w, int h) {
    w = std::clamp((w + 1) & ~1, 2, 2048);
    h = std::clamp((h + 1) & ~1, 2, 2048);
    std::string key = path + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = cache_->sprites.find(key);
    if (it != cache_->sprites.end()) {
        it->second.lastUsed = cache_->frame;
        return it->second.tex;
    }
    std::string full = Paths::DataFile(path);
    SDL_Surface* surf = nullptr;
    if (path.size() > 4 && path.substr(path.size() - 4) == ".svg") {
        if (SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb")) {
            surf = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
    } else {
        surf = IMG_Load(full.c_str());
    }
    SDL_Texture* tex = nullptr;
    if (surf) {
        tex = SDL_CreateTextureFromSurface(r_, surf);
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(surf);
    }
    cache_->sprites[key] = {tex, w, h, cache_->frame};
    return tex;
}

void Renderer::FillRoundedRect(Rect rc, float radius, Color c) {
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

void Renderer::Draw(Engine& engine) {
    ++cache_->frame;
    SDL_SetRenderDrawColor(r_, Uint8(clearColor.r * 255), Uint8(clearColor.g * 255),
                           Uint8(clearColor.b * 255), 255);
    SDL_RenderClear(r_);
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

    auto drawList = [&](std::vector<DrawItem>& list, bool isScreen) {
        for (auto& item : list) {
            GameObject* o = item.c->gameObject;
            Vec2 wp = o->WorldPosition();
            Vec2 sc = o->WorldScale();
            float rot = o->WorldRotation();
            Vec2 center = isScreen ? Input::CanvasToScreen(wp) : in.WorldToScreen(wp);
            float zoom = isScreen ? 1.f : in.cameraZoom;
            if (!isScreen && (center.y < -400 || center.y > Input::kHeight + 400))
                continue;  // far off screen
            if (auto* s = dynamic_cast<SpriteRenderer*>(item.c)) {
                float w = std::abs(s->size.x * sc.x) * zoom, h = std::abs(s->size.y * sc.y) * zoom;
                if (s->sprite.empty() || w < 1 || h < 1 || s->color.a <= 0) continue;
                SDL_Texture* t = SpriteTexture(s->sprite, int(std::ceil(w)), int(std::ceil(h)));
                if (!t) continue;
                SDL_SetTextureColorMod(t, Uint8(s->color.r * 255), Uint8(s->color.g * 255),
                                       Uint8(s->color.b * 255));
                SDL_SetTextureAlphaMod(t, Uint8(s->color.a * 255));
                SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
                int flip = ((s->flipX != (sc.x < 0)) ? SDL_FLIP_HORIZONTAL : 0) |
                           ((s->flipY != (sc.y < 0)) ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(r_, t, nullptr, &dst, -rot, nullptr, SDL_RendererFlip(flip));
            } else if (auto* im = dynamic_cast<Image*>(item.c)) {
                float w = std::abs(im->size.x * sc.x) * zoom, h = std::abs(im->size.y * sc.y) * zoom;
                if (w < 1 || h < 1 || im->color.a <= 0) continue;
                float fill = std::clamp(im->fillAmount, 0.f, 1.f);
                Color col = im->color;
                if (auto* b = o->GetComponent<Button>(); b && !b->interactable) col.a *= 0.6f;
                if (im->sprite.empty()) {
                    Rect r{center.x - w / 2, center.y - h / 2, w * fill, h};
                    if (im->outlineWidth > 0 && im->outlineColor.a > 0) {
                        float ow = im->outlineWidth;
                        FillRoundedRect({r.x - ow, r.y - ow, r.w + 2 * ow, r.h + 2 * ow},
                                        im->cornerRadius + ow, im->outlineColor);
                    }
                    if (r.w >= 1) FillRoundedRect(r, im->cornerRadius, col);
                } else {
                    SDL_Texture* t = SpriteTexture(im->sprite, int(std::ceil(w)), int(std::ceil(h)));
                    if (!t) continue;
                    int tw = 0, th = 0;
                    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
                    SDL_SetTextureColorMod(t, Uint8(col.r * 255), Uint8(col.g * 255), Uint8(col.b * 255));
                    SDL_SetTextureAlphaMod(t, Uint8(col.a * 255));
                    SDL_Rect src{0, 0, std::max(1, int(tw * fill)), th};
                    SDL_FRect dst{center.x - w / 2, center.y - h / 2, w * fill, h};
                    if (fill > 0)
                        SDL_RenderCopyExF(r_, t, &src, &dst, -rot, nullptr,
                                          im->flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                }
            } else if (auto* l = dynamic_cast<Label*>(item.c)) {
                float size = l->fontSize * std::abs(sc.y) * zoom;
                DrawText(l->text, center, size, l->color, l->align, l->face,
                         l->outlineWidth * std::abs(sc.y) * zoom, l->outlineColor,
                         l->maxWidth * std::abs(sc.x) * zoom, l->color.a);
            } else if (auto* p = dynamic_cast<ParticleEffect*>(item.c)) {
                for (auto& pt : p->particles()) {
                    float t = pt.life > 0 ? pt.age / pt.life : 1;
                    float sz = (p->startSize + (p->endSize - p->startSize) * t) * zoom;
                    Vec2 c = isScreen ? Input::CanvasToScreen(pt.pos) : in.WorldToScreen(pt.pos);
                    SDL_Texture* tex = SpriteTexture(p->sprite, 64, 64);
                    if (!tex) continue;
                    SDL_SetTextureColorMod(tex, Uint8(p->color.r * 255), Uint8(p->color.g * 255),
                                           Uint8(p->color.b * 255));
                    SDL_SetTextureAlphaMod(tex, Uint8(std::clamp((1 - t) * p->color.a, 0.f, 1.f) * 255));
                    SDL_FRect dst{c.x - sz / 2, c.y - sz / 2, sz, sz};
                    SDL_RenderCopyF(r_, tex, nullptr, &dst);
                }
            }
        }
    };
    drawList(world, false);
    drawList(screen, true);
    if (overlay) overlay(*this);
    // Drop text that has not been drawn for a while (floating numbers change all the time).
    if (cache_->frame % 120 == 0) {
        for (auto it = cache_->texts.begin(); it != cache_->texts.end();) {
            if (cache_->frame - it->second.lastUsed > 240) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = cache_->texts.erase(it);
            } else {
                ++it;
            }
        }
    }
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
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        if (error) *error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}
