#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Color;
class Engine;
class Input;

// A picture from the game's SVG (or PNG) art, drawn centred on its object.
class SpriteRenderer : public Component {
  public:
    std::string sprite;  // path under the data root, e.g. "assets/art/items/Egg1.svg"
    Vec2 size{1, 1};     // local units before the object's scale
    Color color = Color::White();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
};

// An interface picture: a sprite, or (without one) a rounded card in `color`.
class Image : public Component {
  public:
    std::string sprite;
    Vec2 size{100, 100};
    Color color = Color::White();
    float cornerRadius = 0;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    float fillAmount = 1.f;  // 0..1, filled from the left
    bool flipX = false;
    int sortingOrder = 0;
    bool raycastTarget = false;  // blocks taps on what lies below (panels)
};

enum class TextAlign { Left, Center, Right };
enum class FontFace { Title, Body };

// A text label. `text` may hold <color=#rrggbb>...</color> runs and "\n" line breaks.
class Label : public Component {
  public:
    std::string text;
    float fontSize = 28;
    Color color = Color::Hex(0x5a3a1e);
    TextAlign align = TextAlign::Center;
    FontFace face = FontFace::Body;
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x3a2412);
    float maxWidth = 0;  // wrap width in local units; 0: no wrapping
    // With maxWidth: a text too wide for one line shrinks, down to this size, before it wraps.
    float minFontSize = 0;
    bool wrap = true;  // false: one line, however long (with minFontSize, shrunk to maxWidth first)
    int sortingOrder = 0;
};

// The text with no-break spaces where a wrap would part a number from its unit or its noun:
// "3.6 s", "every 2.5 s", "상자 3개", and all of a short parenthetical like "(반죽 재료 1단위)".
std::string KeepUnitsTogether(const std::string& text);

// The largest whole size from `size` down to `minSize` whose `width` fits in `maxWidth`; `minSize`
// when none does (the text then wraps at that size).
float FitOneLine(float size, float minSize, float maxWidth, const std::function<float(float)>& width);

// Screen texts made smaller by the interface (a factor under 1) are drawn no smaller than
// kMinScreenText, unless they were that small at full size too (a text growing in from nothing).
constexpr float kMinScreenText = 20;
void SetScreenTextShrink(float factor);
// The size a screen text whose size after its scales is `scaledSize` is drawn at.
float ScreenTextSize(float scaledSize);
// The size and wrap width a label is drawn at, under its object's world scale and the camera's zoom
// (screen labels: 1), `width` measuring its text at a size.
struct LabelFit {
    float size, maxWidth;
};
LabelFit FitLabel(const Label& l, Vec2 scale, float zoom, bool screen,
                  const std::function<float(float)>& width);

// A tappable area bound to an operation.
class Button : public Component {
  public:
    Vec2 size{100, 100};
    std::function<void()> onClick;
    std::string operation;  // the documented name of what it calls, for the console and docs
    bool interactable = true;
    float pressScale = 0.94f;

    void Click();
    bool Contains(Vec2 screen) const;
    Rect ScreenRect() const;
    void Update(float dt) override;

  private:
    float pressed_ = 0;
};

// Simple sprite particles: puffs that rise, grow and fade.
class ParticleEffect : public Component {
  public:
    std::string sprite = "assets/art/fx/smoke.svg";
    float rate = 4;  // particles per second while playing
    float lifetime = 1.5f;
    float startSize = 24, endSize = 56;
    Vec2 velocity{0, 40};
    float spread = 12;
    bool loop = true;
    float duration = 1.f;  // for a non-looping burst
    int burst = 0;         // particles emitted at once by Play
    Color color = Color::White();
    int sortingOrder = 50;
    // For weather (snow): new particles start anywhere in this box around the object (0 0: at
    // the object, jittered by spread); each gets a size factor within 1 +- sizeJitter and an
    // opacity within 1 - alphaJitter .. 1, drifts sideways by up to `sway` px/s, and fades only
    // over the first and last `fadeEdge` of its life instead of over the whole of it.
    Vec2 emitArea{0, 0};
    float sizeJitter = 0, alphaJitter = 0, sway = 0;
    bool fadeOverLife = true;
    float fadeEdge = 0.15f;
    bool prewarm = false;  // Play starts as if it had been playing for a lifetime
    // Under reduced motion (Animator::Instant) an ambient effect (the snow) slows within half a
    // second to particles that stand still and stay; every other effect shows nothing.
    bool ambient = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    void Update(float dt) override;
    void OnDisable() override;

    struct Particle {
        Vec2 pos, vel;
        float age, life;
        float scale = 1, alpha = 1, phase = 0;
    };
    // Opacity of a particle at its age (0..1, before `color.a`).
    float Opacity(const Particle& p) const;
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    bool playing_ = false;
    float motion_ = 1;  // 1 moving, 0 still (reduced motion)
    float emitAcc_ = 0, elapsed_ = 0;
    uint64_t seed_ = 0x2545F4914F6CDD1Dull;
    std::vector<Particle> particles_;
    float Rand01();
    void Emit(Vec2 origin);
};

// World pictures drawn below this sortingOrder are the backdrop (the sky, the building's walls,
// storeys, roof and ground): the renderer keeps them in one texture and draws them again only when
// one of them changes (a storey bought, a theme applied), the camera moves or the window is resized.
// Labels and particle effects are never part of it.
constexpr int kBackdropOrderBelow = -300;

// Draws the objects of the engine onto an SDL renderer: world first (through the camera),
// then the screen-space interface; each group by sortingOrder, then in hierarchy order.
class Renderer {
  public:
    explicit Renderer(SDL_Renderer* r, bool owns = false);
    ~Renderer();
    void Draw(Engine& engine);
    SDL_Renderer* sdl() const { return r_; }
    // Pixel width of a text as it would be drawn (for layout).
    float TextWidth(const std::string& text, float size, FontFace face);
    Color clearColor = Color::Hex(0xbfe3f2);
    // Optional overlay drawn after everything (the in-window console).
    std::function<void(Renderer&)> overlay;
    void FillRoundedRect(Rect screenRect, float radius, Color c);
    void DrawText(const std::string& text, Vec2 screenPos, float size, Color c, TextAlign align,
                  FontFace face, float outline = 0, Color outlineColor = {}, float maxWidth = 0,
                  float alpha = 1);

    // How often the backdrop has been drawn into its texture (once, while nothing changes).
    uint64_t backdropRedraws() const { return backdropRedraws_; }
    // How often a full-canvas dim was blended straight into the window's framebuffer.
    uint64_t screenDims() const { return screenDims_; }
    // The driver lost what its target textures held (SDL_RENDER_TARGETS_RESET): draw it again.
    void BackdropLost();

    // Textures and glyph runs are cached across frames.
    struct Cache;
    struct Quad;
    struct Tex;

  private:
    const Tex* SpriteTexture(const std::string& path, int w, int h);
    const Tex* QuadTexture(const Quad& q);
    void DrawCard(Rect rc, float radius, Color fill, float outlineWidth, Color outline);
    void FillRoundedGeometry(Rect rc, float radius, Color c);
    bool DimScreen(SDL_Color c);
    bool MakeQuad(Component* c, bool isScreen, const Input& in, Quad& q);
    void DrawQuad(const Quad& q);
    void DrawBackdrop(std::vector<Quad>& quads);
    void ClearTo(Color c);
    uint64_t backdropRedraws_ = 0, screenDims_ = 0;
    float pxScale_ = 1;            // output pixels per logical pixel
    uint64_t scaleChangedAt_ = 0;  // the frame the window last changed size (0: never)
    static constexpr uint64_t kSettleFrames = 30;
    SDL_Renderer* r_;
    SDL_Window* softwareWindow_ = nullptr;  // the window SDL's software renderer draws into, if any
    bool owns_;
    std::unique_ptr<Cache> cache_;
};

// Renders one frame with the software renderer into a 720x1280 PNG; identical bytes for the same frame.
bool SaveScreenshot(Engine& engine, const std::string& path, std::string* error = nullptr);
// Text language used to pick fonts ("kr" or "en").
void SetFontLanguage(const std::string& language);
std::string FontPath(FontFace face, bool bold);
// The width `text` takes at `size` in `face`, as the renderer draws it, for layout done before or
// without a renderer; 0 when the font cannot be opened.
float MeasureTextWidth(const std::string& text, float size, FontFace face);
// The lines `text` takes wrapped at `maxWidth`, as the renderer wraps it; 0 for no text or no font.
int MeasureTextLines(const std::string& text, float size, FontFace face, float maxWidth);

// Routes the frame's pointer press and release to the top-most button under the pointer
// (screen-space interface first, then world objects); a raycast-target image blocks what is below.
void ProcessUiInput(Engine& engine);
// The top-most button at a screen point, or nullptr (also used by the console's tap).
Button* ButtonAt(Engine& engine, Vec2 screen, bool* blocked = nullptr);
