// The editor's working description: blocks, save and load, the text panel, export, the
// direct-append buttons and the camera.
#include <filesystem>

#include "editor/clipboard.h"
#include "editor_fixture.h"

namespace yokus {
namespace {

// Stands in for the clipboard service. Copied texts pile up in copied, so a test can check their
// number as well as their content, and held is what a paste will find. It starts without a value,
// which means there is nothing to paste.
class RecordingClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override {
    copied.push_back(text);
    return true;
  }
  std::optional<std::string> GetText() override { return held; }
  std::vector<std::string> copied;
  std::optional<std::string> held;
};

// Saving copies the working text to keys::YolVeri and loading copies it back. The working text is
// overwritten between the two, so the load has something to undo.
TEST_F(EditorTest, SaveLoadAndClearMoveTheTextsBetweenTheirKeys) {
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("YoluKaydetButon");
  EXPECT_EQ(store().GetString(keys::YolVeri, ""), kStartAndEdge);
  store().SetString(keys::YolVeriGecici, "Baslangic0,0,0BaslangicYol");
  Click("SonYoluYukleButon");
  EXPECT_EQ(Work(), kStartAndEdge);
  Click("LevelVerileriniSilButon");
  EXPECT_EQ(Work(), "");
  // The default "x" tells an empty stored text from a missing one: the clear button writes "" and
  // does not remove the key.
  EXPECT_EQ(store().GetString(keys::YolVeri, "x"), "");
  Click("SonYoluYukleButon");
  EXPECT_EQ(Work(), "");
}

TEST_F(EditorTest, WorkSurvivesClosingTheApplication) {
  std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "yokus-editor-work.db";
  // Clears what an earlier run may have left, since the first half must start from an empty store.
  // A file that isn't there is no error for remove.
  std::filesystem::remove(file);
  {
    std::string notice;
    std::unique_ptr<Store> disk = Store::Open(file, &notice);
    ASSERT_EQ(notice, "");
    Open(disk.get());
    DrawAndAccept("BaslangicDuvar");
    DrawAndAccept("BaslangicEgim");
    Click("YoluKaydetButon");
    Click("BXGeri");
    // The scene was opened on the raw pointer from disk, so the interface and engine must go
    // before the closing brace destroys the store. Only then can the same file be opened again
    // below.
    ui.reset();
    engine.reset();
  }
  std::string notice;
  std::unique_ptr<Store> disk = Store::Open(file, &notice);
  Open(disk.get());
  EXPECT_EQ(disk->GetString(keys::YolVeriGecici, ""), kStartAndEdge);
  EXPECT_EQ(disk->GetString(keys::YolVeri, ""), kStartAndEdge);
  // The reopened scene works out the finish again from the restored text. The panel field shows
  // the work plus that finish section, while the stored text above stays without it.
  EXPECT_EQ(FieldText("InputFieldBitisX"), "212");
  EXPECT_EQ(FieldText("InputFieldYolVeriGecici"), std::string(kStartAndEdge) + "YolBitis212,70,0Bitis");
  ui.reset();
  engine.reset();
  std::filesystem::remove(file);
}

TEST_F(EditorTest, TheTextPanelShowsEditsAndKeepsTheWorkingText) {
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  store().SetString(keys::YolVeri, "Baslangic0,0,0BaslangicYolYol");
  Click("YolVeriGosterButon");
  EXPECT_EQ(FieldText("InputFieldYolVeri"), "Baslangic0,0,0BaslangicYolYol");
  EXPECT_EQ(FieldText("InputFieldYolVeriGecici"), std::string(kStartAndEdge) + "YolBitis213,70,0Bitis");
  // Fetching puts the bare working text in the field, without the finish section that opening the
  // panel had added.
  Click("YolVeriGetirButon");
  EXPECT_EQ(FieldText("InputFieldYolVeriGecici"), kStartAndEdge);

  // A pasted description becomes the working text.
  Type("InputFieldYolVeriGecici",
       "Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000");
  Frames(1);
  // Shown with the caret while focused, cut into lines the painter can show.
  SceneObject* shown = Object("InputFieldYolVeriGecici")->FindChild("Text");
  // The last "|" is the caret, not one more separator: the typed text ends in 1000.
  EXPECT_EQ(shown->GetComponent<UiText>()->text,
            "Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000|");
  Click("YolVeriKaydetButon");
  EXPECT_EQ(Work(), "Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000");
  Frames(1);
  EXPECT_EQ(shown->GetComponent<UiText>()->text.back(), '0');  // the caret went with the focus

  // An emptied field does not wipe the work.
  Type("InputFieldYolVeriGecici", "");
  Click("YolVeriKaydetButon");
  EXPECT_EQ(Work(), "Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000");
  EXPECT_NE(Text("TextMesaj").find("empty"), std::string::npos);

  Click("YolVeriDebugButon");
  // Taking the field's text changed only the working text, so Gercek still shows the description
  // stored at the start of the test.
  EXPECT_EQ(log.Count("Gecici=" + Work() + " Gercek=Baslangic0,0,0BaslangicYolYol"), 1);
  Click("YolVeriKapatButon");
  EXPECT_FALSE(Shown("YolVeriPanel"));
  Click("MetinButon");
  EXPECT_TRUE(Shown("YolVeriPanel"));
}

TEST_F(EditorTest, ExportCopiesTheFinishedDescriptionAndLogsIt) {
  RecordingClipboard clipboard;
  engine->set_service<Clipboard>(&clipboard);
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("YolVeriKopyalaButon");
  const std::string finished = std::string(kStartAndEdge) + "YolBitis213,70,0Bitis";
  // Stops the test here if nothing was copied, because the next line indexes the first entry.
  ASSERT_EQ(clipboard.copied.size(), 1u);
  EXPECT_EQ(clipboard.copied[0], finished);
  EXPECT_EQ(log.Count("Kopyalanan=" + finished), 1);
  EXPECT_NE(Text("TextMesaj").find("clipboard"), std::string::npos);
}

// This test registers no clipboard. The description must still reach the log, and the message must
// point the user there.
TEST_F(EditorTest, ExportWithoutAWindowStillLogsTheDescription) {
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("YolVeriKopyalaButon");
  EXPECT_EQ(log.Count("Kopyalanan=" + std::string(kStartAndEdge) + "YolBitis213,70,0Bitis"), 1);
  EXPECT_NE(Text("TextMesaj").find("log"), std::string::npos);
}

TEST_F(EditorTest, PasteFillsThePanelFieldAndTakingItMakesItTheWork) {
  RecordingClipboard clipboard;
  engine->set_service<Clipboard>(&clipboard);
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("YolVeriGosterButon");
  // A paste with nothing held reports it and leaves the field as it was, finish section included.
  Click("YolVeriYapistirButon");  // nothing on the clipboard
  EXPECT_NE(Text("TextMesaj").find("no text"), std::string::npos);
  EXPECT_EQ(FieldText("InputFieldYolVeriGecici"), std::string(kStartAndEdge) + "YolBitis213,70,0Bitis");
  clipboard.held = "Baslangic0,0,0BaslangicYol0|10|1|yukseklikbos";
  Click("YolVeriYapistirButon");
  EXPECT_EQ(FieldText("InputFieldYolVeriGecici"), *clipboard.held);
  EXPECT_EQ(Work(), kStartAndEdge);  // kept only when taken
  Click("YolVeriKaydetButon");
  EXPECT_EQ(Work(), *clipboard.held);
}

// Each button changes one axis by 10 and leaves z alone. The position is read again before every
// click, so a case does not depend on where the last one left the camera.
TEST_F(EditorTest, CameraButtonsMoveByTheStepKey) {
  struct Move {
    const char* button;
    float dx, dy;
  };
  for (Move m : {Move{"KameraSaga", 10, 0}, Move{"KameraSola", -10, 0}, Move{"KameraYukari", 0, 10},
                 Move{"KameraAsagi", 0, -10}}) {
    Vec3 before = Object("Main Camera")->position();
    Click(m.button);
    Vec3 after = Object("Main Camera")->position();
    EXPECT_EQ(after.x, before.x + m.dx) << m.button;
    EXPECT_EQ(after.y, before.y + m.dy) << m.button;
    EXPECT_EQ(after.z, before.z) << m.button;
  }
}

TEST_F(EditorTest, DirectButtonsWriteAtOnceWithoutAPreview) {
  // The start button must replace this text, not append to it; the later buttons append.
  store().SetString(keys::YolVeriGecici, "old");
  const std::vector<SceneObject*> blocks = RoadBlocks();  // the road the scene started with
  Click("HizliEkleButon");
  Type("InputFieldBaslangicX", "30");
  Type("InputFieldBaslangicY", "61.17");
  Type("InputFieldBaslangicZ", "0");
  Click("BaslangicOlusturButon");
  EXPECT_EQ(Work(), "Baslangic30,61.17,0BaslangicYol");
  Type("InputFieldIlk", "-12");
  Type("InputFieldIlkY", "-24");
  Type("InputFieldIlkEgim", "500");
  // From Ilk = -12 the edge runs -12 to -11 and then -11 to 0, and the typed slope 500 is written
  // as -500.
  Click("BaslangicOvalKenarButon");
  Type("InputFieldParcaX", "0");
  Type("InputFieldParcaY", "290");
  Type("InputFieldParcaAdim", "0.2");
  Click("DuzYolEkle");
  // Only the first field changes. The slope field still holds 500, which the finish edge writes
  // with its sign kept, over 290 to 290 + 12 = 302.
  Type("InputFieldIlk", "290");
  Click("BitisOvalKenarButon");
  EXPECT_EQ(Work(),
            "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,-11|0|0.2|asagicukur|"
            "bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|yukariartanyukseklik|"
            "bitisyuksekliksabitdegil|500");
  // Waits before comparing, so that a delayed redraw would show up. The same pointers in the same
  // order mean that no block was rebuilt.
  Frames(kPreviewFrames);
  EXPECT_EQ(RoadBlocks(), blocks);  // nothing cleared, nothing drawn

  const std::string work = Work();
  // A circle needs a range such as -24*35 here. A single number is refused, the message names the
  // field and the work stays as it was.
  Type("InputFieldParcaZ", "-24");
  Click("CemberUstEkle");
  EXPECT_EQ(Work(), work);
  EXPECT_NE(Text("TextMesaj").find("InputFieldParcaZ"), std::string::npos);
  Click("HizliEkleKapat");
  EXPECT_FALSE(Shown("HizliEklePanel"));
}

}  // namespace
}  // namespace yokus
