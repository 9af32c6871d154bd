#include "platform/Render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Paths.h"

// ---- fonts -----------------------------------------------------------------------------------

namespace {
std::string gFontLanguage = "en";

std::string FindWithFontconfig(const char* pattern) {
    static bool inited = FcInit();
    if (!inited) return {};
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    std::string path;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        // Only accept the family we asked for, not fontconfig's nearest substitute.
        std::string want(pattern);
        want = want.substr(0, want.find(':'));
        std::string got(reinterpret_cast<char*>(family));
        if (got.find(want) != std::string::npos || want.find(got) != std::string::npos)
            path = reinterpret_cast<char*>(file);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return path;
}
}  // namespace

void SetFontLanguage(const std::string& language) {
    gFontLanguage = language;
}

// Titles and numbers use a rounded face, body text a plain gothic; Korean and English each have
// their own body face. BAKEWORKS_FONT_TITLE / BAKEWORKS_FONT_BODY override the files.
std::string FontPath(FontFace face, bool bold) {
    const char* env = std::getenv(face == FontFace::Title ? "BAKEWORKS_FONT_TITLE" : "BAKEWORKS_FONT_BODY");
    if (env && *env) return env;
    static std::map<std::string, std::string> found;
    std::string key;
    if (face == FontFace::Title)
        key = bold ? "NanumSquareRound:style=Bold" : "NanumSquareRound:style=Regular";
    else if (gFontLanguage == "kr")
        key = bold ? "NanumGothic:style=Bold" : "NanumGothic:style=Regular";
    else
        key = bold ? "NanumBarunGothic:style=Bold" : "NanumBarunGothic:style=Regular";
    auto it = found.find(key);
    if (it != found.end()) return it->second;
    std::string path = FindWithFontconfig(key.c_str());
    if (path.empty()) {
        const char* base = "/usr/share/fonts/truetype/nanum/";
        if (face == FontFace::Title)
            path = std::string(base) + (bold ? "NanumSquareRoundB.ttf" : "NanumSquareRoundR.ttf");
        else
            path = std::string(base) + (bold ? "NanumGothicBold.ttf" : "NanumGothic.ttf");
    }
    found[key] = path;
    return path;
}

// ---- widgets ---------------------------------------------------------------------------------

Rect Button::ScreenRect() const {
    Vec2 scale = gameObject->WorldScale();
    Vec2 pos = gameObject->WorldPosition();
    Input& in = Engine::Get().input();
    Vec2 s = gameObject->screenSpace ? Input::CanvasToScreen(pos) : in.WorldToScreen(pos);
    float zoom = gameObject->screenSpace ? 1.f : in.cameraZoom;
    float w = std::abs(size.x * scale.x) * zoom, h = std::abs(size.y * scale.y) * zoom;
    return {s.x - w / 2, s.y - h / 2, w, h};  // screen space, y down
}

bool Button::Contains(Vec2 screen) const {
    Rect r = ScreenRect();
    return screen.x >= r.x && screen.x <= r.x + r.w && screen.y >= r.y && screen.y <= r.y + r.h;
}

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

struct Renderer::Cache {
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Tex> sprites;
    std::unordered_map<std::string, Tex> texts;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    uint64_t frame = 0;
};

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
struct Run {
    std::string text;
    SDL_Color color;
    bool colored;
};

bool ParseHexColor(const std::string& s, SDL_Color& out) {
    if (s.size() != 7 || s[0] != '#') return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    if (*end) return false;
    out = {Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255};
    return true;
}

// Splits one line into runs of <color=#rrggbb>...</color> markup; unknown tags stay as text.
std::vector<Run> ParseMarkup(const std::string& line, SDL_Color base) {
    std::vector<Run> runs;
    std::vector<SDL_Color> stack{base};
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) runs.push_back({cur, stack.back(), stack.size() > 1});
        cur.clear();
    };
    for (size_t i = 0; i < line.size();) {
        if (line.compare(i, 7, "<color=") == 0) {
            size_t close = line.find('>', i);
            SDL_Color c;
            if (close != std::string::npos && ParseHexColor(line.substr(i + 7, close - i - 7), c)) {
                flush();
                c.a = base.a;
                stack.push_back(c);
                i = close + 1;
                continue;
            }
        }
        if (line.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
            flush();
            stack.pop_back();
            i += 8;
            continue;
        }
        cur += line[i++];
    }
    flush();
    return runs;
}

std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = s.find('\n', start);
        lines.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}
}  // namespace

static TTF_Font* GetFont(Renderer::Cache& cache, FontFace face, int px, int outline) {
    std::string path = FontPath(face, true);
    auto key = std::make_pair(path + "#" + std::to_string(outline), px);
    auto it = cache.fonts.find(key);
    if (it != cache.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    cache.fonts[key] = f;
    return f;
}

// Renders a (possibly multi-line, multi-colour) text into one surface.
static SDL_Surface* RenderTextSurface(Renderer::Cache& cache, const std::string& text, int px, SDL_Color base,
                                      FontFace face, int outline, TextAlign align, int maxWidth) {
    TTF_Font* font = GetFont(cache, face, px, outline);
    if (!font) return nullptr;
    std::vector<SDL_Surface*> lineSurfs;
    for (const std::string& line : SplitLines(text)) {
        std::vector<Run> runs = ParseMarkup(line, base);
        if (runs.size() == 1 && maxWidth > 0) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
            // Wrapped lines follow the label's alignment like unwrapped ones.
            TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
#endif
            lineSurfs.push_back(
                TTF_RenderUTF8_Blended_Wrapped(font, runs[0].text.c_str(), runs[0].color, maxWidth));
            continue;
        }
        int w = 0, h = TTF_FontHeight(font);
        std::vector<SDL_Surface*> parts;
        for (auto& r : runs) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), r.color);
            if (s) {
                w += s->w;
                h = std::max(h, s->h);
            }
            parts.push_back(s);
        }
        SDL_Surface* ls = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(ls, SDL_BLENDMODE_NONE);
        SDL_FillRect(ls, nullptr, 0);
        int x = 0;
        for (SDL_Surface* s : parts) {
            if (!s) continue;
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, 0, s->w, s->h};
            SDL_BlitSurface(s, nullptr, ls, &dst);
            x += s->w;
            SDL_FreeSurface(s);
        }
        lineSurfs.push_back(ls);
    }
    int w = 1, h = 0, lineH = TTF_FontLineSkip(font);
    for (SDL_Surface* s : lineSurfs) {
        if (!s) {
            h += lineH;
            continue;
        }
        w = std::max(w, s->w);
        h += std::max(s->h, lineH);
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(out, nullptr, 0);
    int y = 0;
    for (SDL_Surface* s : lineSurfs) {
        if (!s) {
            y += lineH;
            continue;
        }
        int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? w - s->w : (w - s->w) / 2;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, y, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &dst);
        y += std::max(s->h, lineH);
        SDL_FreeSurface(s);
    }
    return out;
}

float Renderer::TextWidth(const std::string& text, float size, FontFace face) {
    TTF_Font* font = GetFont(*cache_, face, int(size), 0);
    if (!font) return 0;
    int best = 0;
    for (auto& line : SplitLines(text)) {
        std::string plain;
        for (auto& r : ParseMarkup(line, {0, 0, 0, 255})) plain += r.text;
        int w = 0, h = 0;
        TTF_SizeUTF8(font, plain.c_str(), &w, &h);
        best = std::max(best, w);
    }
    return float(best);
}

void Renderer::DrawText(const std::string& text, Vec2 pos, float size, Color c, TextAlign align,
                        FontFace face, float outline, Color outlineColor, float maxWidth, float alpha) {
    if (text.empty() || size < 1) return;
    int px = std::max(4, int(std::lround(size)));
    int ol = int(std::lround(outline));
    auto make = [&](int outlinePx, Color col) -> Cache::Tex* {
        char key[96];
        std::snprintf(key, sizeof key, "|%d|%d|%d|%.3f,%.3f,%.3f|%d|%d|", px, int(face), outlinePx, col.r,
                      col.g, col.b, int(align), int(maxWidth));
        std::string k = text + key;
        auto it = cache_->texts.find(k);
        if (it == cache_->texts.end()) {
            SDL_Color base{Uint8(col.r * 255), Uint8(col.g * 255), Uint8(col.b * 255), 255};
            // The outline pass paints every run in the outline colour.
            std::string t = text;
            if (outlinePx > 0) {
                std::string plain;
                for (auto& line : SplitLines(text)) {
                    if (!plain.empty() || &line != &SplitLines(text).front()) {
                    }
                }
                t.clear();
                auto lines = SplitLines(text);
                for (size_t i = 0; i < lines.size(); ++i) {
                    for (auto& r : ParseMarkup(lines[i], base)) t += r.text;
                    if (i + 1 < lines.size()) t += '\n';
                }
            }
            SDL_Surface* s = RenderTextSurface(*cache_, t, px, base, face, outlinePx, align, int(maxWidth));
            Cache::Tex tex;
            if (s) {
                tex.tex = SDL_CreateTextureFromSurface(r_, s);
                tex.w = s->w;
                tex.h = s->h;
                SDL_FreeSurface(s);
                if (tex.tex) SDL_SetTextureBlendMode(tex.tex, SDL_BLENDMODE_BLEND);
            }
            it = cache_->texts.emplace(k, tex).first;
        }
        it->second.lastUsed = cache_->frame;
        return &it->second;
    };
    auto blit = [&](Cache::Tex* t, int grow) {
        if (!t || !t->tex) return;
        float x = align == TextAlign::Left    ? pos.x
                  : align == TextAlign::Right ? pos.x - t->w
                                              : pos.x - t->w / 2.f;
        SDL_FRect dst{x - (align == TextAlign::Center ? 0 : 0) - 0, pos.y - t->h / 2.f, float(t->w),
                      float(t->h)};
        (void)grow;
        SDL_SetTextureAlphaMod(t->tex, Uint8(std::clamp(alpha, 0.f, 1.f) * 255));
        SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
    };
    if (ol > 0) {
        Cache::Tex* o = make(ol, outlineColor);
        Cache::Tex* f = make(0, c);
        if (o && f && o->tex && f->tex) {
            float x = align == TextAlign::Left    ? pos.x
                      : align == TextAlign::Right ? pos.x - o->w
                                                  : pos.x - o->w / 2.f;
            SDL_FRect od{x, pos.y - o->h / 2.f, float(o->w), float(o->h)};
            SDL_FRect fd{x + ol, pos.y - o->h / 2.f + ol, float(f->w), float(f->h)};
            Uint8 a = Uint8(std::clamp(alpha, 0.f, 1.f) * 255);
            SDL_SetTextureAlphaMod(o->tex, a);
            SDL_SetTextureAlphaMod(f->tex, a);
            SDL_RenderCopyF(r_, o->tex, nullptr, &od);
            SDL_RenderCopyF(r_, f->tex, nullptr, &fd);
        }
        return;
    }
    blit(make(0, c), 0);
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

namespace {
struct HitItem {
    int order;
    size_t seq;
    GameObject* obj;
    Button* button;
    Image* blocker;
};

void CollectHits(GameObject* o, std::vector<HitItem>& screen, std::vector<HitItem>& world, size_t& seq) {
    if (!o->activeSelf() || o->destroyed()) return;
    Button* b = o->GetComponent<Button>();
    Image* im = o->GetComponent<Image>();
    if ((b && b->enabled) || (im && im->raycastTarget && im->enabled)) {
        int order = im ? im->sortingOrder : 0;
        if (auto* s = o->GetComponent<SpriteRenderer>()) order = s->sortingOrder;
        (o->screenSpace ? screen : world)
            .push_back(
                {order, seq++, o, b && b->enabled ? b : nullptr, im && im->raycastTarget ? im : nullptr});
    }
    for (GameObject* ch : o->children()) CollectHits(ch, screen, world, seq);
}

bool ImageContains(Engine& e, Image* im, Vec2 screen) {
    GameObject* o = im->gameObject;
    Vec2 sc = o->WorldScale();
    Vec2 c = o->screenSpace ? Input::CanvasToScreen(o->WorldPosition())
                            : e.input().WorldToScreen(o->WorldPosition());
    float w = std::abs(im->size.x * sc.x), h = std::abs(im->size.y * sc.y);
    return std::abs(screen.x - c.x) <= w / 2 && std::abs(screen.y - c.y) <= h / 2;
}

uint64_t gPressedButton = 0;
}  // namespace

Button* ButtonAt(Engine& engine, Vec2 screen, bool* blocked) {
    std::vector<HitItem> scr, world;
    size_t seq = 0;
    for (auto& o : engine.Objects())
        if (!o->parent()) CollectHits(o.get(), scr, world, seq);
    auto byOrder = [](const HitItem& a, const HitItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    };
    std::stable_sort(scr.begin(), scr.end(), byOrder);
    std::stable_sort(world.begin(), world.end(), byOrder);
    if (blocked) *blocked = false;
    for (auto* list : {&scr, &world}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->button && it->button->Contains(screen)) return it->button;
            if (it->blocker && ImageContains(engine, it->blocker, screen)) {
                if (blocked) *blocked = true;
                return nullptr;
            }
        }
    }
    return nullptr;
}

void ProcessUiInput(Engine& engine) {
    Input& in = engine.input();
    if (in.GetPointerDown()) {
        bool blocked = false;
        Button* b = ButtonAt(engine, in.pointerPosition(), &blocked);
        gPressedButton = b ? b->gameObject->id() : 0;
        // Buttons in the world (board cells) do not hold the camera: a drag there still pans.
        in.pointerOverUi = (b && b->gameObject->screenSpace) || blocked;
    }
    if (in.GetPointerUp()) {
        Button* b = ButtonAt(engine, in.pointerPosition());
        if (b && gPressedButton && b->gameObject->id() == gPressedButton) b->Click();
        gPressedButton = 0;
    }
}
