// Text: finding the font files, the <color> markup, and text drawn through cached textures.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Render.h"
#include "platform/RenderCache.h"

// ---- fonts -----------------------------------------------------------------------------------

namespace fs = std::filesystem;

namespace {
// Draws text by rasterising it into a texture once and reusing that texture for later calls with
// the same text and look. Renderer::DrawText and Renderer::TextWidth both get their font from
// GetFont, which asks FontPath for a file and OpenFont to open it. FontPath tries the environment,
// this run's answers, the answers kept on disk, fontconfig and last a fixed folder. Text is cut at
// newlines before its colour markup is read, so a colour does not carry over a line break. Opened
// fonts, mapped files and textures live in the renderer's cache, while gFontLanguage is shared
// state that picks the body face.
std::string gFontLanguage = "en";

// Gives an empty string when fontconfig cannot start, the pattern does not parse or the match is
// another family; FontPath then falls back to fixed file names. The static starts fontconfig once,
// on the first call.
std::string FindWithFontconfig(const char* pattern) {
    static bool inited = FcInit();
    if (!inited) return {};
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return {};
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and the defaults second.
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
        // "NanumGothic:style=Bold" is cut to "NanumGothic", so the family is compared and the
        // style is not.
        want = want.substr(0, want.find(':'));
        std::string got(reinterpret_cast<char*>(family));
        if (got.find(want) != std::string::npos || want.find(got) != std::string::npos)
            path = reinterpret_cast<char*>(file);
    }
    // file and family point into match, so path had to be copied out before this.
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
namespace {
// What fontconfig answered in earlier runs, kept in the cache folder: asking it means reading its
// whole configuration, milliseconds at every start. An answer whose file is gone is asked again.
class FontAnswers {
  public:
    std::string Find(const std::string& pattern) {
        Load();
        auto it = answers_.find(pattern);
        std::error_code ec;
        if (it != answers_.end() && fs::is_regular_file(it->second, ec)) return it->second;
        return {};
    }
    // Rewrites the whole file from answers_, so Find must have run first: without its Load,
    // answers from earlier runs would drop out of the file.
    void Keep(const std::string& pattern, const std::string& path) {
        answers_[pattern] = path;
        const std::string folder = Paths::CacheFolder();
        if (folder.empty()) return;
        std::error_code ec;
        fs::create_directories(folder, ec);
        const fs::path file = fs::path(folder) / "fonts.txt", tmp = file.string() + ".tmp";
        {
            // The inner block closes the stream, so buffered lines reach the temporary file before
            // the rename. Renaming inside one folder then swaps the new file in whole.
            std::ofstream out(tmp, std::ios::trunc);
            for (auto& [k, v] : answers_) out << k << '\t' << v << '\n';
            if (!out) return;
        }
        fs::rename(tmp, file, ec);  // a cache: when it cannot be kept, fontconfig is asked next time
    }

  private:
    void Load() {
        if (loaded_) return;
        // Set before reading, so a missing folder or file is not tried again in this run. Lines
        // without a tab, or with nothing on one side of it, are skipped, and emplace keeps the
        // first of two lines with the same pattern.
        loaded_ = true;
        const std::string folder = Paths::CacheFolder();
        if (folder.empty()) return;
        std::ifstream in(fs::path(folder) / "fonts.txt");
        for (std::string line; std::getline(in, line);)
            if (auto tab = line.find('\t'); tab != std::string::npos && tab > 0 && tab + 1 < line.size())
                answers_.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    bool loaded_ = false;
    std::map<std::string, std::string> answers_;
};
}  // namespace

std::string FontPath(FontFace face, bool bold) {
    const char* env = std::getenv(face == FontFace::Title ? "BAKEWORKS_FONT_TITLE" : "BAKEWORKS_FONT_BODY");
    // An override wins for regular and bold alike and is not stored in either map.
    if (env && *env) return env;
    static std::map<std::string, std::string> found;
    static FontAnswers answers;
    std::string key;
    if (face == FontFace::Title)
        key = bold ? "NanumSquareRound:style=Bold" : "NanumSquareRound:style=Regular";
    else if (gFontLanguage == "kr")
        key = bold ? "NanumGothic:style=Bold" : "NanumGothic:style=Regular";
    else
        key = bold ? "NanumBarunGothic:style=Bold" : "NanumBarunGothic:style=Regular";
    // The key carries face and weight, and for body text the language too, so after
    // SetFontLanguage a different entry is looked up, not the old path.
    auto it = found.find(key);
    if (it != found.end()) return it->second;
    std::string path = answers.Find(key);
    if (path.empty()) {
        path = FindWithFontconfig(key.c_str());
        if (!path.empty()) answers.Keep(key, path);
    }
    // This guess goes into found but not into the kept answers, so the next run asks fontconfig
    // again.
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

namespace {
struct Run {
    std::string text;
    SDL_Color color;
    bool colored;
};

// Takes exactly '#' and six digits: "#ff8000" parses to 0xff8000, and the shifts and Uint8 casts
// give 255, 128, 0. On false, out is left untouched.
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
    // The bottom entry is the base colour and each open tag adds one, so closing a nested tag
    // returns to the colour around it. "a<color=#ff0000>b</color>" gives "a" in base and "b" in
    // red; an empty line gives no runs.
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
                // flush paints the gathered text with the top of the stack, so it has to run
                // before the stack changes, here and at the closing tag.
                flush();
                // The markup carries no alpha, so the run takes that of the base colour.
                c.a = base.a;
                stack.push_back(c);
                i = close + 1;
                continue;
            }
        }
        // With no tag open, "</color>" stays as text; this also keeps the base colour from being
        // popped, so stack.back() stays valid.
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

// Gives one more line than there are newlines: "a\n" becomes "a" and "", and an empty string
// becomes one empty line. Blank lines thus keep their height when drawn.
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

// Opens a font from its file mapped into memory (shared by its outlined and plain copies), or read
// from the file as usual when it cannot be mapped.
static TTF_Font* OpenFont(Renderer::Cache& cache, const std::string& path, int px) {
    auto [it, added] = cache.fontFiles.try_emplace(path);
    MappedFile& m = it->second;
    // A file that could not be mapped keeps its entry, so later calls go straight to TTF_OpenFont
    // without mapping again.
    if (added) m = MappedFile(path);
    if (!m.data()) return TTF_OpenFont(path.c_str(), px);
    // SDL reads from this memory without copying it, so the mapping in cache.fontFiles must
    // outlive each font opened from it. The 1 below makes the font close rw.
    SDL_RWops* rw = SDL_RWFromConstMem(m.data(), int(m.size()));
    return rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
}

// Each font file is opened once (twice when outlined text uses it): opening parses the whole face,
// which cost start-up milliseconds per size. The size is set before each use.
static TTF_Font* GetFont(Renderer::Cache& cache, FontFace face, int px, int outline) {
    const std::string path = FontPath(face, true);
    auto key = std::make_pair(path, outline);
    auto it = cache.fonts.find(key);
    TTF_Font* f = nullptr;
    if (it != cache.fonts.end()) {
        f = it->second.font;
    } else {
        f = OpenFont(cache, path, px);
        if (f && outline > 0) TTF_SetFontOutline(f, outline);
        // Unhinted: light hinting runs FreeType's auto-hinter, whose first use on a face scans its
        // whole character map (thousands of Korean glyphs), the first frame's largest text cost;
        // at 20 px and up the two look the same.
        if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
        it = cache.fonts.emplace(key, Renderer::Cache::Font{f, px}).first;
    }
    if (f && it->second.px != px && TTF_SetFontSize(f, px) == 0) it->second.px = px;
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
            lineSurfs.push_back(TTF_RenderUTF8_Blended_Wrapped(font, KeepUnitsTogether(runs[0].text).c_str(),
                                                               runs[0].color, maxWidth));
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

namespace {
constexpr const char* kNoBreakSpace = "\xC2\xA0";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A unit that follows its number after a space ("3.6 s", "66 min", "1 unit each").
bool IsUnit(std::string_view word) {
    while (!word.empty() && std::string_view(").,;:!?").find(word.back()) != std::string_view::npos)
        word.remove_suffix(1);
    for (std::string_view u : {"s", "ms", "min", "h", "px", "%", "unit", "units"})
        if (word == u) return true;
    return false;
}

// A number with a Korean counter or unit written onto it ("3개", "1단위", "2.5초마다").
bool IsCountedNumber(std::string_view word) {
    size_t i = 0;
    while (i < word.size() && (IsDigit(word[i]) || word[i] == '.' || word[i] == ',')) ++i;
    return i > 0 && IsDigit(word[0]) && i < word.size() && (static_cast<unsigned char>(word[i]) & 0x80);
}
}  // namespace

std::string KeepUnitsTogether(const std::string& text) {
    std::vector<std::string_view> words;
    std::string_view rest(text);
    for (size_t at; (at = rest.find(' ')) != std::string_view::npos; rest.remove_prefix(at + 1))
        words.push_back(rest.substr(0, at));
    words.push_back(rest);
    if (words.size() == 1) return text;
    // glue[i]: the space after words[i] stays unbroken.
    std::vector<bool> glue(words.size() - 1, false);
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        std::string_view a = words[i], b = words[i + 1];
        const bool number = !a.empty() && IsDigit(a.back());
        const bool every = a == "every" || a == "Every" || a == "per";
        glue[i] = (number && IsUnit(b)) || IsCountedNumber(b) || (every && !b.empty() && IsDigit(b[0]));
    }
    // A parenthetical of up to four words wraps as one.
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty() || words[i][0] != '(') continue;
        for (size_t j = i; j < words.size() && j < i + 4; ++j)
            if (words[j].find(')') != std::string_view::npos) {
                for (size_t k = i; k < j; ++k) glue[k] = true;
                break;
            }
    }
    std::string out;
    out.reserve(text.size() + words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        out += words[i];
        if (i + 1 < words.size()) out += glue[i] ? kNoBreakSpace : " ";
    }
    return out;
}

float FitOneLine(float size, float minSize, float maxWidth, const std::function<float(float)>& width) {
    for (float s = std::floor(size); s > minSize; s -= 1)
        if (width(s) <= maxWidth) return s == std::floor(size) ? size : s;
    return std::min(size, minSize);
}

// The widest line of `text`, markup left out, in the fonts of `cache`; 0 when the font cannot be opened.
static float WidestLine(Renderer::Cache& cache, const std::string& text, float size, FontFace face) {
    TTF_Font* font = GetFont(cache, face, int(size), 0);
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

float Renderer::TextWidth(const std::string& text, float size, FontFace face) {
    return WidestLine(*cache_, text, size, face);
}

float MeasureTextWidth(const std::string& text, float size, FontFace face) {
    if (!TTF_WasInit() && TTF_Init() != 0) return 0;
    // Its fonts stay open for the process (they are the same files the renderer maps).
    static Renderer::Cache* const cache = new Renderer::Cache;
    return WidestLine(*cache, text, size, face);
}

int MeasureTextLines(const std::string& text, float size, FontFace face, float maxWidth) {
    if (text.empty()) return 0;
    if (!TTF_WasInit() && TTF_Init() != 0) return 0;
    static Renderer::Cache* const cache = new Renderer::Cache;
    TTF_Font* font = GetFont(*cache, face, int(size), 0);
    if (!font) return 0;
    // Wrapped as the renderer wraps it: the same call, the same width.
    SDL_Surface* s =
        RenderTextSurface(*cache, text, int(size), {0, 0, 0, 255}, face, 0, TextAlign::Left, int(maxWidth));
    if (!s) return 0;
    const int skip = std::max(1, TTF_FontLineSkip(font));
    const int lines = (s->h + skip / 2) / skip;
    SDL_FreeSurface(s);
    return std::max(1, lines);
}

void Renderer::DrawText(const std::string& text, Vec2 pos, float size, Color c, TextAlign align,
                        FontFace face, float outline, Color outlineColor, float maxWidth, float alpha) {
    if (text.empty() || size < 1) return;
    // Rasterised at the output's pixel size (sharp in a small window, and copied unscaled); the
    // rectangles below are in logical pixels again.
    const float scale = pxScale_;
    // At scale 1.5, size 20 becomes 30 pixels and an outline of 2 becomes 3. An outline that
    // rounds to 0 takes the plain path at the end.
    int px = std::max(4, int(std::lround(size * scale)));
    int ol = int(std::lround(outline * scale));
    maxWidth *= scale;
    auto make = [&](int outlinePx, Color col) -> Tex* {
        char key[96];
        std::snprintf(key, sizeof key, "|%d|%d|%d|%.3f,%.3f,%.3f|%d|%d|", px, int(face), outlinePx, col.r,
                      col.g, col.b, int(align), int(maxWidth));
        // Alpha is left out of the key because it is applied when copying, so a fading label
        // reuses one texture.
        std::string k = text + key;
        auto it = cache_->texts.find(k);
        if (it == cache_->texts.end()) {
            SDL_Color base{Uint8(col.r * 255), Uint8(col.g * 255), Uint8(col.b * 255), 255};
            // The outline pass paints every run in the outline colour.
            std::string t = text;
            if (outlinePx > 0) {
                t.clear();
                auto lines = SplitLines(text);
                for (size_t i = 0; i < lines.size(); ++i) {
                    for (auto& r : ParseMarkup(lines[i], base)) t += r.text;
                    if (i + 1 < lines.size()) t += '\n';
                }
            }
            SDL_Surface* s = RenderTextSurface(*cache_, t, px, base, face, outlinePx, align, int(maxWidth));
            Tex tex;
            if (s) {
                tex.tex = SDL_CreateTextureFromSurface(r_, s);
                tex.w = s->w;
                tex.h = s->h;
                SDL_FreeSurface(s);
                if (tex.tex) SDL_SetTextureBlendMode(tex.tex, SDL_BLENDMODE_BLEND);
            }
            // A failed render is cached as an entry without a texture, so it is not repeated each
            // frame; the drawing code below checks for that.
            it = cache_->texts.emplace(k, tex).first;
        }
        it->second.lastUsed = cache_->frame;
        return &it->second;
    };
    // pos.y is the vertical centre, while pos.x is the left edge, centre or right edge by
    // alignment. A texture 90 pixels wide at scale 1.5 covers 60 units, so centred on 100 it
    // starts at 70.
    auto blit = [&](Tex* t) {
        if (!t || !t->tex) return;
        const float w = t->w / scale, h = t->h / scale;
        float x = align == TextAlign::Left ? pos.x : align == TextAlign::Right ? pos.x - w : pos.x - w / 2.f;
        SDL_FRect dst{x, pos.y - h / 2.f, w, h};
        // The texture is shared between calls, so its alpha is set before each copy. Clamping
        // keeps the product within the 0 to 255 of a Uint8.
        SDL_SetTextureAlphaMod(t->tex, Uint8(std::clamp(alpha, 0.f, 1.f) * 255));
        SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
    };
    if (ol > 0) {
        Tex* o = make(ol, outlineColor);
        // o is still in use while this call may add an entry, so the texts container must not move
        // its entries as it grows.
        Tex* f = make(0, c);
        if (o && f && o->tex && f->tex) {
            const float ow = o->w / scale, oh = o->h / scale, lo = ol / scale;
            float x = align == TextAlign::Left    ? pos.x
                      : align == TextAlign::Right ? pos.x - ow
                                                  : pos.x - ow / 2.f;
            SDL_FRect od{x, pos.y - oh / 2.f, ow, oh};
            // The outlined glyphs reach ol pixels further on each side, so the fill is shifted by
            // that much, in logical units, to sit inside them. It is copied second, to lie on top.
            SDL_FRect fd{x + lo, pos.y - oh / 2.f + lo, f->w / scale, f->h / scale};
            Uint8 a = Uint8(std::clamp(alpha, 0.f, 1.f) * 255);
            SDL_SetTextureAlphaMod(o->tex, a);
            SDL_SetTextureAlphaMod(f->tex, a);
            SDL_RenderCopyF(r_, o->tex, nullptr, &od);
            SDL_RenderCopyF(r_, f->tex, nullptr, &fd);
        }
        return;
    }
    blit(make(0, c));
}
