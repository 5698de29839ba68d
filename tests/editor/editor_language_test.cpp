// The editor speaks the player's language: every label and button text comes from the
// language file, and a selected piece's row labels too.
#include <set>

#include "editor/editor_fixture.h"
#include "editor/piece_text.h"
#include "frontend/localized_text.h"

namespace yokus {
namespace {

class EditorLanguageTest : public EditorTest {
 protected:
  void InEnglish() {
    storage->SetString(keys::Ayarlar_Dil, "English");
    Open();
  }
};

bool InsideField(SceneObject* o) {
  for (SceneObject* p = o; p; p = p->parent())
    if (p->GetComponent<UiInputField>()) return true;
  return false;
}

// Read-outs the editor fills in itself (the ± of the steppers are left out below).
const std::set<std::string> kNotLabels = {"TextSonXY", "TextMesaj"};

TEST_F(EditorLanguageTest, EveryLabelComesFromTheLanguageFileInEnglish) {
  InEnglish();
  int labels = 0;
  for (auto& holder : engine->objects()) {
    SceneObject* o = holder.get();
    auto* text = o->GetComponent<UiText>();
    if (!text || InsideField(o) || kNotLabels.contains(o->name()) || text->text == "-" || text->text == "+") continue;
    ++labels;
    EXPECT_TRUE(o->GetComponent<LocalizedText>()) << o->name() << " shows \"" << text->text << "\" from the code";
  }
  EXPECT_GT(labels, 50);
  EXPECT_EQ(Text("CizButonText"), "Draw");
  EXPECT_EQ(Text("KaydetButonText"), "OK, add it");
  EXPECT_EQ(Text("CemberUstText"), "Upper arc");
  EXPECT_EQ(Text("HizliNot"), "What is written here goes onto the road at once, without a preview.");
}

TEST_F(EditorLanguageTest, APiecesRowLabelsFollowTheLanguage) {
  InEnglish();
  Click("CemberUst");
  EXPECT_EQ(Text("TextZ"), "FOR(start,end)");
  EXPECT_EQ(Text("TextAdim"), "Radius squared");
  Click("DuzYol");
  EXPECT_EQ(Text("TextX"), "Start X");
  EXPECT_EQ(Text("TextY"), "End X");
  EXPECT_EQ(Text("TextAdim"), "Step");
}

TEST_F(EditorLanguageTest, EveryRowLabelOfEveryPieceHasAKey) {
  for (int i = 0; i < kPieceCount; ++i)
    for (const RowSetup& row : SetupOfPiece(static_cast<EditorPiece>(i), 0, 100))
      if (row.label) {
        EXPECT_FALSE(RowLabelKey(*row.label).empty()) << *row.label;
      }
}

}  // namespace
}  // namespace yokus
