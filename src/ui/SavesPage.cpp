/*
 * Shows the list of saves, five to a page, and lets the player restore, import or export one.
 * Refresh fills `entries` from the save book or, in import mode, from the export folder; Update
 * then redraws the rows from that list each frame while the page is shown. A restore or import
 * takes two steps: Choose notes the entry and opens the confirm box, and Answer carries it out or
 * drops it. The free functions at the end open, close and register the single page through its
 * instance.
 */
#include "ui/SavesPage.h"

#include <algorithm>
#include <cmath>

#include "platform/Reflect.h"
#include "save/SaveBook.h"
#include "save/SaveFiles.h"
#include "save/SaveRecovery.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace fs = std::filesystem;

namespace ui {
namespace {
// Rows are 160 high and 172 apart, which leaves a gap of 12.
constexpr int kRowsPerPage = 5;
constexpr float kCardW = 700, kCardH = 1180, kRowPitch = 172, kRowH = 160;

// Makes a card with a button on it and hands its label back through `caption`, which must not be
// null. The caption starts empty: the caller or Update has to write it.
Button* CaptionButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
                      Color text, Label** caption, std::function<void()> onClick) {
    Image* bg = Card(parent, name, pos, size, fill, 22, palette::kOutline, 3);
    auto* b = bg->gameObject->AddComponent<Button>();
    // The button's own area is at least 88 high, even where the drawn card is lower.
    b->size = {size.x, std::max(size.y, 88.f)};
    b->onClick = std::move(onClick);
    *caption = Text(bg->gameObject, "Caption", {0, 0}, "", 26, text, TextAlign::Center, FontFace::Title);
    (*caption)->maxWidth = size.x - 16;
    (*caption)->minFontSize = 20;
    return b;
}

// The player's name of what a set-aside copy holds: "Your factory layout" / "공장 배치".
std::string ContentsName(const fs::path& copy) {
    std::string name = copy.filename().string();
    // Cuts whatever follows the extension: for "a.xml.1" the find gives 1, and 1 + 4 keeps the
    // five characters "a.xml".
    name = name.substr(0, name.find(".xml") + 4);
    std::string kr;
    // ContentsOf is asked about the plain name in the copy's own folder, and fills `kr` while
    // returning the English text.
    const std::string en = ContentsOf(copy.parent_path() / name, &kr);
    // The Korean name comes with its object particle, one syllable (three bytes) at the end.
    if (kr.size() > 3) kr.resize(kr.size() - 3);
    return Tr(kr, en);
}

std::string Title(const saves::Entry& e) {
    switch (e.kind) {
        case saves::EntryKind::Current:
            return Tr("지금 플레이 중인 저장", "The save you are playing");
        case saves::EntryKind::Snapshot:
            if (e.save.kind == "before-restore")
                return Tr("복원하기 전 백업", "Backup from before a restore");
            if (e.save.kind == "before-import") return Tr("가져오기 전 백업", "Backup from before an import");
            // Any other kind of snapshot is called an automatic backup.
            return Tr("자동 백업", "Automatic backup");
        case saves::EntryKind::Backups:
            return Tr("파일마다 이전 저장", "Each file's previous save");
        case saves::EntryKind::SetAside:
            return Tr("따로 보관된 ", "Set aside: ") + ContentsName(e.file);
    }
    return {};
}

// Writes the amount in the number form the player chose, so it can come out short or scientific as
// well as grouped.
std::string Grouped(double v) {
    const std::string s = Amount(v);
    return s.empty() ? "0" : s;
}

// The state is `importing` (which list), `page` and `chosen`; buttons change these and Update
// shows the result, so a button need not touch the rows itself.
class SavesPage : public Component {
  public:
    BW_INSTANCE(SavesPage);
    GameObject* root = nullptr;
    GameObject* confirm = nullptr;
    Label* title = nullptr;
    Label* hint = nullptr;
    Label* pageText = nullptr;
    Label* exportText = nullptr;
    Label* importText = nullptr;
    Label* confirmText = nullptr;
    Label* confirmYes = nullptr;
    Label* confirmNo = nullptr;
    GameObject* exportBtn = nullptr;
    // The parts of one line of the list. The rows are built once and refilled for whatever page is
    // shown, so Update must set or hide each part that differs between entries.
    struct Row {
        GameObject* node = nullptr;
        Image* bg = nullptr;
        Label* title = nullptr;
        Label* when = nullptr;
        Label* money = nullptr;
        Label* more = nullptr;
        GameObject* restore = nullptr;
        Label* restoreText = nullptr;
    };
    std::vector<Row> rows;
    std::vector<saves::Entry> entries;
    // Filled in step with `entries`, and left empty outside import mode.
    std::vector<fs::path> files;  // in the import list: each entry's file
    bool importing = false;
    int page = 0;
    // An index into the whole list, not a row number; -1 when nothing is waiting.
    int chosen = -1;  // the entry waiting for a yes

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // Rounds up: 11 entries give 15 / 5 = 3 pages. An empty list gives 4 / 5 = 0, raised to 1, so
    // Turn never divides by zero.
    int Pages() const { return std::max(1, int(entries.size() + kRowsPerPage - 1) / kRowsPerPage); }

    // Reads the saves again from their source. In import mode that opens every archive in the
    // folder, which is why it runs on opening, on a change of list and after a failed attempt, not
    // each frame.
    void Refresh() {
        files.clear();
        if (!importing) {
            entries = saves::List();
        } else {
            // The chooser: every exported save in the export folder, newest first.
            entries.clear();
            std::vector<std::pair<fs::file_time_type, fs::path>> found;
            std::error_code ec;
            // With the error code passed in, a folder that cannot be opened gives an empty loop
            // instead of an exception. A file whose time cannot be read gets the earliest possible
            // time and so sorts last.
            for (const auto& e : fs::directory_iterator(saves::DefaultExportFolder(), ec))
                if (e.path().extension() == kArchiveExtension)
                    found.emplace_back(e.last_write_time(ec), e.path());
            std::sort(found.begin(), found.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
            for (const auto& [time, path] : found) {
                const ArchiveRead read = ReadArchiveFile(path);
                saves::Entry e;
                // Not Current, because Update hides the action button for that kind. The title
                // comes from the file name in this mode.
                e.kind = saves::EntryKind::Snapshot;
                e.file = path;
                e.readable = read.ok();
                e.problem = read.message;
                e.problemText = ProblemText(read.problem);
                e.save = read.archive;
                e.takenAt = read.archive.takenAt;
                // An archive that failed to read keeps an empty summary; Update shows its problem
                // text instead.
                if (e.readable) e.summary = Summarise(e.save);
                entries.push_back(std::move(e));
                files.push_back(path);
            }
        }
        // The new list may be shorter than the old one, so the page is brought back into range.
        page = std::clamp(page, 0, Pages() - 1);
    }

    // Wraps round at both ends. Pages() is added first because % would keep a negative sign: on
    // page 0 of 3, -1 gives (0 - 1 + 3) % 3 = 2.
    void Turn(int by) { page = (page + by + Pages()) % Pages(); }

    void Choose(int row) {
        // Row 2 on page 1 is entry 1 * 5 + 2 = 7.
        const int i = page * kRowsPerPage + row;
        // Checked here as well, although Update hides the button of an empty or damaged row. The
        // save in play is kept out only by its hidden button.
        if (i < 0 || i >= int(entries.size()) || !entries[size_t(i)].readable) return;
        chosen = i;
        confirm->SetActive(true);
    }

    void Answer(bool yes) {
        confirm->SetActive(false);
        // Takes the choice and clears it in one step, so a second answer finds -1 and does
        // nothing.
        const int i = std::exchange(chosen, -1);
        if (!yes || i < 0 || i >= int(entries.size())) return;
        // A copy, so the entry does not depend on the list while the save is being replaced.
        const saves::Entry e = entries[size_t(i)];
        const saves::Outcome o = importing ? saves::Import(e.file) : saves::Restore(e);
        if (o.ok) {
            // The game starts over on the save it now holds; the message waits for the play scene.
            root->SetActive(false);
            // Called after the root is hidden, so this page no longer counts among the panels that
            // hold the camera.
            SetDragging(true);
            InfoMessageManager::Tell(o.text, Notice::Other);
            return;
        }
        // On failure the page stays open with the reason shown, and the list is read again in case
        // the attempt changed it.
        if (auto* info = InfoMessageManager::instance) info->OpenInfoMessageUI(o.text);
        Refresh();
    }

    void Export() {
        const fs::path file = saves::DefaultExportFolder() / saves::DefaultExportName();
        const saves::Outcome o = saves::Export(file);
        // The outcome's text is shown for success and failure alike.
        if (auto* info = InfoMessageManager::instance) info->OpenInfoMessageUI(o.text);
    }

    void ShowImport(bool on) {
        importing = on;
        // A page number of one list means nothing in the other, so each starts at its first page.
        page = 0;
        Refresh();
    }

    // Writes every text anew each frame while the page is visible, so a change of language, page
    // or list needs no call of its own.
    void Update(float) override {
        if (!root || !root->activeInHierarchy()) return;
        title->text = importing ? Tr("저장 가져오기", "Import a save") : Tr("저장 관리", "Saves");
        hint->text = importing
                         ? Tr("내보낸 저장 파일: ", "Saves exported to ") +
                               saves::ShownPath(saves::DefaultExportFolder())
                         : Tr("플레이 10분마다 자동으로 백업합니다. 복원하면 지금의 저장도 먼저 백업합니다.",
                              "A backup is made every 10 minutes of play. A restore backs up the save you "
                              "play first.");
        pageText->text = std::to_string(page + 1) + " / " + std::to_string(Pages());
        // One button has two roles: in the import list it leads back instead of exporting. The
        // click handler in Build tests the same flag.
        exportText->text = importing ? Tr("돌아가기", "Back") : Tr("내보내기", "Export");
        importText->text = Tr("가져오기", "Import");
        // The label's parent is the button itself, so the whole button goes while the import list
        // is already open.
        importText->gameObject->parent()->SetActive(!importing);
        confirmText->text = importing ? Tr("이 저장을 가져올까요?\n지금의 저장은 먼저 백업합니다.",
                                           "Import this save?\nThe save you play now is backed up first.")
                                      : Tr("이 저장으로 되돌릴까요?\n지금의 저장은 먼저 백업합니다.",
                                           "Restore this save?\nThe save you play now is backed up first.");
        confirmYes->text = importing ? Tr("가져오기", "Import") : Tr("복원", "Restore");
        confirmNo->text = Tr("취소", "Cancel");
        for (int r = 0; r < int(rows.size()); ++r) {
            const int i = page * kRowsPerPage + r;
            Row& row = rows[size_t(r)];
            row.node->SetActive(i < int(entries.size()));
            if (i >= int(entries.size())) {
                // An empty import list borrows the first row for its message. The row's other
                // texts are cleared, as they may still hold an entry from before.
                if (importing && entries.empty() && r == 0) {
                    row.node->SetActive(true);
                    row.title->text = Tr("내보낸 저장이 없습니다", "No exported saves yet");
                    row.when->text = "";
                    row.money->text = "";
                    row.more->text = "";
                    row.restore->SetActive(false);
                }
                continue;
            }
            const saves::Entry& e = entries[size_t(i)];
            row.title->text = importing ? e.file.filename().string() : Title(e);
            row.bg->color = e.kind == saves::EntryKind::Current ? palette::kCream : palette::kCard;
            const std::string when = saves::LocalTimeText(e.takenAt);
            if (!e.readable) {
                row.when->text = when;
                row.money->text = Tr("손상되어 복원할 수 없습니다.", "Damaged; it cannot be restored.");
                // Set here and set back to the normal colour for readable entries, because a row
                // is reused by different entries.
                row.money->color = palette::kRed;
                row.more->text = e.kind == saves::EntryKind::SetAside
                                     ? Tr("읽을 수 없는 기록이 있습니다.", "Its records cannot be read.")
                                     : e.problemText;
                row.restore->SetActive(false);
                continue;
            }
            row.when->text = when + Tr(" · 플레이 ", " · played ") + saves::PlayTimeText(e.save.playSeconds);
            const SaveSummary& s = e.summary;
            row.money->color = palette::kText;
            row.money->text = s.hasPlayer ? Tr("레벨 ", "Level ") + std::to_string(s.level) + " · $" +
                                                Grouped(s.dollar) + Tr(" · 골드 ", " · ") + Grouped(s.gold) +
                                                Tr("", " gold")
                                          : Tr("새 게임", "A new game");
            // A summary without a floor count is shown as two floors.
            const int floors = s.floors > 0 ? s.floors : 2;
            row.more->text = Tr(std::to_string(floors) + "층 · 기계 " + std::to_string(s.machines) + "대",
                                std::to_string(floors) + " floors · " + std::to_string(s.machines) +
                                    (s.machines == 1 ? " machine" : " machines"));
            // The save in play is listed but cannot be restored onto itself.
            row.restore->SetActive(e.kind != saves::EntryKind::Current);
            row.restoreText->text = importing ? Tr("가져오기", "Import") : Tr("복원", "Restore");
        }
    }
};

// Builds the page once and leaves it hidden. Most labels start empty because Update fills them
// before they matter.
void Build(GameObject* canvas) {
    Panel p = MakePanel(canvas, "SavesUI", {kCardW, kCardH}, "Saves", [] { CloseSavesPage(); });
    auto* page = p.root->AddComponent<SavesPage>();
    page->root = p.root;
    page->title = p.title;
    // Update writes the title itself, since it differs between the two lists; the keyed text is
    // switched off so that the label has one writer.
    if (auto* keyed = p.title->gameObject->GetComponent<LocallzedText>()) keyed->enabled = false;
    GameObject* c = p.card;
    const float top = kCardH / 2;
    page->hint = Text(c, "SavesHint", {0, top - 134}, "", 24, palette::kMuted, TextAlign::Center);
    page->hint->maxWidth = kCardW - 70;
    page->hint->minFontSize = 20;
    const float left = -kCardW / 2 + 40;
    for (int i = 0; i < kRowsPerPage; ++i) {
        // With top at 590 the first row is centred at 320 and the fifth at 320 - 4 * 172 = -368,
        // above the foot buttons at -510.
        const float y = top - 270 - i * kRowPitch;
        SavesPage::Row r;
        r.node = Node(c, "SaveRow" + std::to_string(i), {0, y});
        r.bg = Card(r.node, "RowBg", {0, 0}, {kCardW - 40, kRowH}, palette::kCard, 20, palette::kCardEdge, 2);
        auto line = [&](const char* name, float dy, float size, Color color, FontFace face) {
            Label* l = Text(r.node, name, {left, dy}, "", size, color, TextAlign::Left, face);
            // A line that starts at x = -310 ends by 130, short of the restore button, whose left
            // edge is at 232 - 80 = 152.
            l->maxWidth = 440;
            l->minFontSize = 20;
            return l;
        };
        r.title = line("SaveTitle", 52, 26, palette::kText, FontFace::Title);
        r.when = line("SaveWhen", 17, 22, palette::kMuted, FontFace::Body);
        r.money = line("SaveMoney", -18, 24, palette::kText, FontFace::Body);
        r.more = line("SaveMore", -52, 22, palette::kMuted, FontFace::Body);
        Button* b =
            CaptionButton(r.node, "SaveRestoreBtn" + std::to_string(i), {232, 0}, {160, 88}, palette::kAccent,
                          palette::kTextLight, &r.restoreText, [page, i] { page->Choose(i); });
        r.restore = b->gameObject;
        // Copied into the list only when all its pointers are set: CaptionButton wrote restoreText
        // into this local row. The click handler keeps the row number, and Choose works out the
        // entry from the current page.
        page->rows.push_back(r);
    }
    const float foot = -top + 80;
    // Reused for both arrows. Their signs are written once, as Update leaves them alone.
    Label* arrow = nullptr;
    CaptionButton(c, "SavesPrevBtn", {-285, foot}, {88, 88}, palette::kCream, palette::kText, &arrow,
                  [page] { page->Turn(-1); });
    arrow->text = "<";
    page->pageText =
        Text(c, "SavesPage", {-185, foot}, "", 26, palette::kText, TextAlign::Center, FontFace::Title);
    CaptionButton(c, "SavesNextBtn", {-85, foot}, {88, 88}, palette::kCream, palette::kText, &arrow,
                  [page] { page->Turn(1); });
    arrow->text = ">";
    page->exportBtn = CaptionButton(c, "SavesExportBtn", {70, foot}, {160, 88}, palette::kAccent,
                                    palette::kTextLight, &page->exportText,
                                    [page] {
                                        if (page->importing)
                                            page->ShowImport(false);
                                        else
                                            page->Export();
                                    })
                          ->gameObject;
    CaptionButton(c, "SavesImportBtn", {245, foot}, {160, 88}, palette::kBlue, palette::kTextLight,
                  &page->importText, [page] { page->ShowImport(true); });

    // The yes or no of a restore or an import, over the list.
    page->confirm = Node(p.root, "SavesConfirm");
    Card(page->confirm, "Dim", {0, 0}, {720, 1280}, Color{0, 0, 0, 0.45f}, 0, Color{0, 0, 0, 0}, 0);
    Image* box =
        Card(page->confirm, "ConfirmCard", {0, 0}, {580, 360}, palette::kCard, 28, palette::kOutline, 4);
    page->confirmText =
        Text(box->gameObject, "ConfirmText", {0, 60}, "", 28, palette::kText, TextAlign::Center);
    page->confirmText->maxWidth = 520;
    CaptionButton(box->gameObject, "SavesYesBtn", {-130, -100}, {220, 88}, palette::kAccent,
                  palette::kTextLight, &page->confirmYes, [page] { page->Answer(true); });
    CaptionButton(box->gameObject, "SavesNoBtn", {130, -100}, {220, 88}, palette::kCream, palette::kText,
                  &page->confirmNo, [page] { page->Answer(false); });
    page->confirm->SetActive(false);
    SetSortingOrder(p.root, layer::kPanel + 5);  // over the settings it was opened from
    p.root->SetActive(false);
}
}  // namespace

void BuildSavesPage(GameObject* canvas) {
    Build(canvas);
    AddPanel({"savesUI", [] { return SavesPage::instance ? SavesPage::instance->root : nullptr; },
              [] {
                  // The back key goes one step at a time: with the confirm box open it answers no
                  // and the list stays; otherwise it closes the page.
                  if (SavesPage* s = SavesPage::instance; s && s->confirm->activeSelf())
                      s->Answer(false);
                  else
                      CloseSavesPage();
              },
              true});
    // Enter means yes only while the confirm box is open, so it does nothing on the bare list.
    SetPanelConfirm("savesUI", [] {
        if (SavesPage* s = SavesPage::instance; s && s->confirm->activeSelf()) s->Answer(true);
    });
}

void OpenSavesPage() {
    SavesPage* s = SavesPage::instance;
    if (!s || !s->root) return;
    // Drops whatever the last visit left behind, such as the import list or an unanswered choice,
    // before the list is read and shown.
    s->importing = false;
    s->page = 0;
    s->chosen = -1;
    s->confirm->SetActive(false);
    s->Refresh();
    s->root->SetActive(true);
    SetDragging(false);
}

void CloseSavesPage() {
    SavesPage* s = SavesPage::instance;
    if (!s || !s->root) return;
    s->confirm->SetActive(false);
    // Hidden before dragging is asked for, so that the page does not itself hold the camera back.
    s->root->SetActive(false);
    SetDragging(true);
}
}  // namespace ui
