// The editor scene: selecting, drawing after the 1 s wait, accepting, clearing, the ± buttons
// and what bad fields do.
#include <algorithm>

#include "editor_fixture.h"
#include "level/level_number.h"
#include "level/road_profile.h"
#include "platform/core/rendering.h"

namespace yokus {
namespace {

// Plays the designer's round in the running editor scene: select a piece, fill its rows, press
// draw, wait a second, accept. The press clears the old road at once; the build after the wait
// stores the piece's text under YolVeriAktifParca and shows the accept button, and accepting
// appends that text to the working text in YolVeriGecici. The store is the state the steps share,
// so tests plant a working text there and read results back from it. Rows are hidden until a piece
// is selected, so selecting has to come before typing.
long CountNamed(Engine& e, const std::string& name) { return static_cast<long>(e.FindAllNamed(name, true).size()); }

TEST_F(EditorTest, StartsInTheEditorWorldWithTheStoredFinishAndTheTextPanelOpen) {
  store().SetString(keys::YolBitisX, "250");
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  // The fixture has already opened the editor once on an empty store. Opening it again on the same
  // store makes the start-up read the values planted above; the finish's y and z were not planted
  // and fall back to 70 and 0.
  Open();
  EXPECT_EQ(store().GetInt(keys::hangidunya, 0), -1000);
  Vec3 camera = Object("Main Camera")->position();
  EXPECT_EQ(camera.x, 104);
  EXPECT_EQ(camera.y, 61);
  EXPECT_EQ(camera.z, -40);
  EXPECT_EQ(FieldText("InputFieldBitisX"), "250");
  EXPECT_EQ(FieldText("InputFieldBitisY"), "70");
  EXPECT_EQ(FieldText("InputFieldBitisZ"), "0");
  for (const char* hidden : {"CizButon", "KaydetButon", "InputFieldX", "InputFieldAdim", "InputFieldEgim"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Shown("YolVeriPanel"));
  EXPECT_EQ(FieldText("InputFieldYolVeriGecici"), std::string(kStartAndEdge) + "YolBitis250,70,0Bitis");
}

TEST_F(EditorTest, SelectingAPieceColoursItsButtonAndFillsItsRows) {
  Click("CemberUst");
  EXPECT_EQ(store().GetString(keys::AktifParca, ""), "CemberUst");
  for (std::string_view name : kPieceNames) {
    Color c = Object(std::string(name))->GetComponent<UiImage>()->color;
    // Comparing two truth values checks both directions at once: the selected button must not be
    // white, and each other button must be.
    EXPECT_EQ(c.r == 1 && c.g == 1 && c.b == 1, name != "CemberUst") << name;
  }
  EXPECT_TRUE(Shown("CizButon"));
  EXPECT_FALSE(Shown("KaydetButon"));
  // The fallbacks 0 and 100 are the ones the rows must use too, so the check holds whether or not
  // an end of road has been stored yet.
  EXPECT_EQ(FieldText("InputFieldX"), std::to_string(store().GetInt(keys::SonX, 0)));
  EXPECT_EQ(FieldText("InputFieldY"), std::to_string(store().GetInt(keys::SonY, 100)));
  EXPECT_EQ(FieldText("InputFieldZ"), "-24*35");
  EXPECT_EQ(Text("TextZ"), "FOR(baslangic,bitis)");
  EXPECT_EQ(Text("TextAdim"), "Karekök");

  // "bos" selects nothing: every button white, the rows hidden.
  editor().AktifParcaRenkAyarla("bos");
  for (std::string_view name : kPieceNames)
    EXPECT_EQ(Object(std::string(name))->GetComponent<UiImage>()->color, Color{});
  EXPECT_FALSE(Shown("InputFieldX"));
  EXPECT_EQ(store().GetString(keys::AktifParca, ""), "bos");
}

TEST_F(EditorTest, NoSelectedControlSelectsNothing) {
  Click("DuzYol");
  editor().AktifParcaSec(nullptr);
  EXPECT_EQ(store().GetString(keys::AktifParca, ""), "DuzYol");
  EXPECT_EQ(log.Count("no control is selected"), 1);
  editor().AktifParcaSec(Object("Kutu"));
  EXPECT_EQ(log.Count("Clicked on : Kutu"), 1);
  EXPECT_EQ(store().GetString(keys::AktifParca, ""), "Kutu");
}

TEST_F(EditorTest, ThePreviewClearsAtOnceAndDrawsAfterOneSecond) {
  store().SetString(keys::YolVeriGecici, "Baslangic30,61.17,0BaslangicYol");
  Click("BaslangicEgim");
  Click("CizButon");
  EXPECT_TRUE(RoadBlocks().empty());  // the start-up's road went with the press
  // 62 - 4 = 58 frames are about 0.97 s, still inside the wait. The four frames further down bring
  // it to about 1.03 s, so the build falls between the two checks.
  Frames(kPreviewFrames - 4);
  EXPECT_TRUE(RoadBlocks().empty());
  EXPECT_EQ(store().GetString(keys::YolVeriAktifParca, ""), "");
  Frames(4);
  const std::string piece = store().GetString(keys::YolVeriAktifParca, "");
  EXPECT_EQ(piece, "-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500");
  EXPECT_TRUE(Shown("KaydetButon"));

  // Drawn as real road: one block with its three pieces, and the read-out of where it ends.
  ASSERT_EQ(RoadBlocks().size(), 1u);
  SceneObject* block = RoadBlocks()[0];
  EXPECT_EQ(block->name(), "AnaParca0");
  for (const char* part : {"MeshPieceyakup", "MeshPieceZeminAlti", "MeshPieceFizikyakup"})
    EXPECT_TRUE(block->FindChild(part)) << part;
  RoadProfileState state;
  // The expected road comes from calling the generator directly on the text the editor should have
  // put together: the working text, the new piece and the default finish. The end is then taken
  // from its last kept point, so no coordinates are written into the test.
  LevelBuild expected = GenerateRoadProfile(std::string(kStartAndEdge) + "YolBitis213,70,0Bitis", state);
  ASSERT_EQ(expected.blocks.size(), 1u);
  Vec3 end = expected.blocks[0].kept.back();
  // The store keeps the end cut to whole numbers, while the read-out below shows it with its
  // decimals. The next piece's rows are filled from the cut values.
  EXPECT_EQ(store().GetInt(keys::SonX, 0), static_cast<int>(end.x));
  EXPECT_EQ(store().GetInt(keys::SonY, 0), static_cast<int>(end.y));
  EXPECT_EQ(Text("TextSonXY"), "Sonxy=" + FormatShortest(end.x) + "," + FormatShortest(end.y));
  EXPECT_EQ(log.Count("Son Cikti=" + std::string(kStartAndEdge) + "YolBitis213,70,0Bitis"), 1);
  Vec3 finish = Object("FinishCollider")->position();
  EXPECT_EQ(finish.x, 213);
  EXPECT_EQ(finish.y, 70);

  // The next piece starts where this one ended.
  Click("DuzYol");
  EXPECT_EQ(FieldText("InputFieldX"), std::to_string(static_cast<int>(end.x)));
  EXPECT_EQ(FieldText("InputFieldY"), std::to_string(static_cast<int>(end.y)));
}

TEST_F(EditorTest, AcceptingTheStartAndTheEdgeWithDefaultsWritesTheRoundedLeftEdge) {
  DrawAndAccept("BaslangicDuvar");
  EXPECT_EQ(Work(), "Baslangic30,61.17,0BaslangicYol");
  EXPECT_TRUE(RoadBlocks().empty());  // a start triple alone draws nothing
  DrawAndAccept("BaslangicEgim");
  EXPECT_EQ(Work(), kStartAndEdge);
  EXPECT_EQ(FieldText("InputFieldYolVeriGecici"), std::string(kStartAndEdge) + "YolBitis213,70,0Bitis");
  EXPECT_EQ(store().GetString(keys::AktifParca, ""), "bos");
  // Accepting resets the selection to "bos" but leaves the last drawn piece's text in its key.
  EXPECT_EQ(store().GetString(keys::YolVeriAktifParca, ""),
            "-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
            "asagicukur|bitisyuksekliksabitdegil|-500");
  for (const char* hidden : {"CizButon", "KaydetButon", "InputFieldX"}) EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Shown("YolVeriPanel"));
}

TEST_F(EditorTest, TypedFieldsDrawTheFlatRunAfterTheEdge) {
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("DuzYol");
  // Selecting fills the rows with defaults, so typing before the click on DuzYol would be lost.
  Type("InputFieldX", "0");
  Type("InputFieldY", "290");
  Click("CizButon");
  Frames(kPreviewFrames);
  EXPECT_EQ(store().GetString(keys::YolVeriAktifParca, ""), ",0|290|0.2|yukseklikbos");
  // The stored end is cut, not rounded: 289 means that the last kept point lies short of the 290
  // asked for, and 61 that its height is between 61 and 62.
  EXPECT_EQ(store().GetInt(keys::SonX, 0), 289);
  EXPECT_EQ(store().GetInt(keys::SonY, 0), 61);
  Click("KaydetButon");
  EXPECT_EQ(Work(), std::string(kStartAndEdge) + ",0|290|0.2|yukseklikbos");
}

TEST_F(EditorTest, PropsAreDrawnAndTheClearButtonRemovesThemWithTheRoad) {
  store().SetString(keys::YolVeriGecici, std::string(kStartAndEdge) + ",0|290|0.2|yukseklikbos,140|66|1|arabaolustur");
  Click("Kutu");
  Type("InputFieldX", "120");
  Type("InputFieldY", "66");
  Type("InputFieldAdim", "4");  // a hanging block: an anchor holding its chain and block
  Click("CizButon");
  Frames(kPreviewFrames);
  // These counts before the clear give the empty checks after it their meaning. The box comes from
  // the piece being drawn and the parked car from the working text, so both sources are built.
  EXPECT_FALSE(engine->FindAllWithTag("EditorOnly").empty());
  EXPECT_EQ(CountNamed(*engine, "SabitParca_-1"), 1);
  EXPECT_GT(CountNamed(*engine, "zincir_-1"), 0);
  ASSERT_TRUE(Object("_Dunya3Gecici"));
  EXPECT_EQ(Object("_Dunya3Gecici")->children().size(), 1u);  // the parked car
  EXPECT_EQ(RoadBlocks().size(), 1u);

  Click("TemizleButon");
  Frames(2);
  EXPECT_TRUE(engine->FindAllWithTag("EditorOnly").empty());
  EXPECT_EQ(CountNamed(*engine, "zincir_-1"), 0);
  EXPECT_EQ(CountNamed(*engine, "AltSabit_-1"), 0);
  EXPECT_TRUE(RoadBlocks().empty());
  EXPECT_TRUE(Object("_Dunya3Gecici")->children().empty());
}

TEST_F(EditorTest, RedrawingReplacesThePropsInsteadOfPilingThemUp) {
  store().SetString(keys::YolVeriGecici, std::string(kStartAndEdge) + ",0|290|0.2|yukseklikbos");
  Click("ArabaOlustur");
  Type("InputFieldX", "150");
  Type("InputFieldY", "66");
  for (int i = 0; i < 3; ++i) {
    Click("CizButon");
    // Each round waits for its build before the next press, so that press finds the earlier car
    // and road and clears them. Without the clearing there would be three cars.
    Frames(kPreviewFrames);
  }
  EXPECT_EQ(Object("_Dunya3Gecici")->children().size(), 1u);
  EXPECT_EQ(RoadBlocks().size(), 1u);
}

TEST_F(EditorTest, TwoDrawsWithinASecondBothBuildFromBlockZero) {
  store().SetString(keys::YolVeriGecici, "Baslangic30,61.17,0BaslangicYol");
  Click("BaslangicEgim");
  Click("CizButon");
  Frames(20);
  Click("CizButon");
  // The second press comes at frame 20, before the first build, so it has nothing to clear and
  // does not cancel the first. Both builds are done by frame 82, and each numbers its blocks from
  // zero, hence two of AnaParca0 and none of AnaParca1.
  Frames(kPreviewFrames);
  EXPECT_EQ(CountNamed(*engine, "AnaParca0"), 2);
  EXPECT_EQ(CountNamed(*engine, "AnaParca1"), 0);
}

TEST_F(EditorTest, ANewBlockAfterTheStartGivesAnEmptyFirstBlock) {
  DrawAndAccept("BaslangicDuvar");
  editor().YeniParcaYolaBasla();
  // The new block's mark "Yol#Yol" goes straight after the start triple's closing "BaslangicYol",
  // which is why "Yol" stands twice in a row.
  EXPECT_EQ(Work(), "Baslangic30,61.17,0BaslangicYolYol#Yol");
  // Pieces after the start of a block follow "Yol" as the left edge follows the start triple.
  Draw("BaslangicEgim");
  ASSERT_EQ(RoadBlocks().size(), 2u);
  EXPECT_EQ(RoadBlocks()[0]->name(), "AnaParca0");
  EXPECT_EQ(RoadBlocks()[1]->name(), "AnaParca1");
  auto physicsPoints = [](SceneObject* block) {
    return block->FindChild("MeshPieceFizikyakup")->GetComponent<MeshFilter>()->mesh->vertices.size();
  };
  // The first block holds only the start triple and has no surface, yet its object and physics
  // mesh still exist, with no points in the mesh.
  EXPECT_EQ(physicsPoints(RoadBlocks()[0]), 0u);
  EXPECT_GT(physicsPoints(RoadBlocks()[1]), 0u);
}

TEST_F(EditorTest, FinishButtonsStoreTheNewValueAndDrawAgain) {
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("BXileri");
  EXPECT_EQ(FieldText("InputFieldBitisX"), "214");
  EXPECT_EQ(store().GetString(keys::YolBitisX, ""), "214");
  Click("BYGeri");
  EXPECT_EQ(store().GetString(keys::YolBitisY, ""), "69");
  Frames(kPreviewFrames);
  Vec3 finish = Object("FinishCollider")->position();
  EXPECT_EQ(finish.x, 214);
  EXPECT_EQ(finish.y, 69);
  EXPECT_EQ(RoadBlocks().size(), 2u);  // one build per press, both from block zero
  // A new session starts from the stored finish.
  Open();
  EXPECT_EQ(FieldText("InputFieldBitisX"), "214");
}

TEST_F(EditorTest, PlusAndMinusStepWholeNumbersAndDrawAgain) {
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("DuzYol");
  Type("InputFieldX", "0");
  Type("InputFieldY", "290");
  Click("Yileri");
  EXPECT_EQ(FieldText("InputFieldY"), "291");
  Click("XGeri");
  EXPECT_EQ(FieldText("InputFieldX"), "-1");
  Frames(kPreviewFrames);
  EXPECT_EQ(store().GetString(keys::YolVeriAktifParca, ""), ",-1|291|0.2|yukseklikbos");
}

TEST_F(EditorTest, PlusOnAFieldWithoutAWholeNumberChangesNothing) {
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  Click("DuzYol");
  Click("CizButon");
  Frames(kPreviewFrames);
  // One block here is the baseline. The press on a step of 0.2 must neither clear it nor start
  // another build, so the test waits out a full preview before counting again.
  ASSERT_EQ(RoadBlocks().size(), 1u);
  Click("Adimileri");
  EXPECT_EQ(FieldText("InputFieldAdim"), "0.2");
  EXPECT_NE(Text("TextMesaj").find("InputFieldAdim"), std::string::npos);
  Frames(kPreviewFrames);
  EXPECT_EQ(RoadBlocks().size(), 1u);  // no new preview cleared the road
  Click("CemberAlt");
  Click("Zileri");
  EXPECT_EQ(FieldText("InputFieldZ"), "-24*35");
}

struct BadField {
  const char* field;
  const char* text;
  const char* shown;
};

class EditorBadFieldTest : public EditorTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(EditorBadFieldTest, TellsWhichFieldAndKeepsTheWork) {
  const BadField& c = GetParam();
  store().SetString(keys::YolVeriGecici, kStartAndEdge);
  DrawAndAccept("DuzYol");  // a good piece first, so that there is something to lose
  const std::string work = Work(), piece = store().GetString(keys::YolVeriAktifParca, "");
  // Accepting the good piece took the selection away and hid the rows, so the piece has to be
  // selected again before the bad text can be typed.
  Click("DuzYol");
  Type(c.field, c.text);
  Click("CizButon");
  Frames(kPreviewFrames);
  EXPECT_NE(Text("TextMesaj").find(c.shown), std::string::npos) << Text("TextMesaj");
  EXPECT_EQ(store().GetString(keys::YolVeriAktifParca, ""), piece);
  EXPECT_EQ(Work(), work);
  EXPECT_FALSE(Shown("KaydetButon"));
  // The press clears the road before the bad field stops the build, so the screen stays empty
  // while the stored piece and the working text are as before.
  EXPECT_TRUE(RoadBlocks().empty());
  Frames(30);  // the scene runs on
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EditorBadFieldTest,
    ::testing::Values(BadField{"InputFieldAdim", "0.2x", "InputFieldAdim (Adım): \"0.2x\" is not a number"},
                      BadField{"InputFieldX", "", "InputFieldX (BAŞLANGıÇX) is empty"},
                      BadField{"InputFieldY", "on", "InputFieldY (BiTiŞX): \"on\" is not a number"}));

TEST_F(EditorTest, AWorkingTextTheRoadCannotReadIsReportedOnScreen) {
  store().SetString(keys::YolVeriGecici, std::string(kStartAndEdge) + ",0|29x0|0.2|yukseklikbos");
  Click("Kutu");
  Type("InputFieldX", "50");
  Type("InputFieldY", "70");
  Click("CizButon");
  Frames(kPreviewFrames);
  EXPECT_NE(Text("TextMesaj").find("cannot be read"), std::string::npos) << Text("TextMesaj");
  EXPECT_NE(Text("TextMesaj").find("29x0"), std::string::npos) << Text("TextMesaj");
  // The unreadable part, 29x0, is in the text accepted earlier, not in the box being drawn. The
  // box's own fields are good, so it can still be accepted.
  EXPECT_TRUE(Shown("KaydetButon"));
}

// A working text of 32 000 boxes heaped in one place is refused at the bound, naming it:
// the physics never sees the heap, and the scene runs on.
TEST_F(EditorTest, AHeapOfBoxesPastTheBoundIsRefusedNamingIt) {
  std::string work = std::string(kStartAndEdge) + ",0|290|0.2|yukseklikbos";
  for (int i = 0; i < 32000; ++i) work += ",120|66|8|kutuolustur";
  store().SetString(keys::YolVeriGecici, work);
  Click("DuzYol");
  Click("CizButon");
  Frames(kPreviewFrames);
  EXPECT_NE(Text("TextMesaj").find("more than 100 props, the most a road block may have"), std::string::npos)
      << Text("TextMesaj").substr(0, 300);
  // The message gives the bound as 100 a block. The check allows up to that many boxes, so it does
  // not depend on whether some were made before the refusal.
  EXPECT_LE(CountNamed(*engine, "TestKutu_-1"), kMaxPropsPerBlock);
  Frames(30);
}

}  // namespace
}  // namespace yokus
