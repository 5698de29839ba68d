// The editor scene "LevelOlusturucu": the road scene whose play controller draws each piece,
// with the design panel (piece buttons, the five input rows, draw and accept), the tool panel
// (road end read-out, camera, finish point), the text panel and the direct-append panel.
#include "editor/level_olusturucu.h"
#include "editor/piece_text.h"
#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "scenes/car_templates.h"
#include "scenes/editor_level_panel.h"
#include "scenes/editor_widgets.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"
#include "scenes/world_objects.h"

namespace yokus {

namespace {

using Ed = LevelOlusturuCu;

// The language keys of what the piece buttons say, in the order of EditorPiece.
constexpr const char* kPieceLabels[kPieceCount] = {
    "editor_parca_baslangic",  "editor_parca_solkenar",  "editor_parca_bitisduvari", "editor_parca_duzyol",
    "editor_parca_cemberust",  "editor_parca_cemberalt", "editor_parca_kutu",        "editor_parca_yukariartan",
    "editor_parca_asagicukur", "editor_parca_araba"};

// Turns a method of the editor into a click action. The pointer is not owned, so the editor
// component has to outlive the buttons.
Action Bind(Ed* ed, void (Ed::*op)()) {
  return [ed, op] { (ed->*op)(); };
}

// Builds the piece buttons, the input rows and the draw and accept buttons, and stores in the
// editor the objects it works on later: the panel, the five rows and those two buttons.
void BuildDesignPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "TasarimEkrani", canvas, anchor::TopLeft, {8, -8}, {660, 420}, {0, 1});
  // The design button of the tool panel reads this field to decide between opening and closing.
  ed->tasarimekrani = panel;
  EditorLabel(e, "ParcalarBaslik", panel, {12, 8}, {200, 28}, "editor_parcalar", 22);
  for (int i = 0; i < kPieceCount; ++i) {
    std::string name(kPieceNames[i]);
    // The names come from kPieceNames and the labels from kPieceLabels under the same index, so
    // both tables must keep one order. At a pitch of 37 the button of index 9 runs from 373 to 407
    // in a panel 420 high; an index 10 would end at 444, outside it.
    UiButton* b = EditorButton(e, name, panel, {12, 40.0f + i * 37}, {196, 34}, kPieceLabels[i], {}, 17);
    SceneObject* self = &b->gameObject();
    // Added after the button is made, because the listener passes the button's own object, which
    // does not exist when EditorButton is called. The action given there is empty and adds no
    // listener.
    b->AddListener([ed, self] { ed->AktifParcaSec(self); });
  }

  EditorLabel(e, "DegerlerBaslik", panel, {224, 8}, {300, 28}, "editor_degerler", 22);
  // One input row: the editor field that receives the row's object, the stem of the object names,
  // the label's key, and the methods behind the "-" and "+" buttons.
  struct Row {
    SceneObject** slot;
    const char* stem;
    const char* labelKey;
    void (Ed::*minus)();
    void (Ed::*plus)();
  };
  // The order must match kRowLabelNames and kRowFieldNames, which are read with the same index
  // below; a swapped entry would put one value's buttons beside another value's field.
  const Row rows[kRowCount] = {{&ed->x, "X", "editor_satir_x", &Ed::XGeri, &Ed::Xileri},
                               {&ed->y, "Y", "editor_satir_y", &Ed::YGeri, &Ed::Yileri},
                               {&ed->z, "Z", "editor_satir_z", &Ed::ZGeri, &Ed::Zileri},
                               {&ed->adim, "Adim", "editor_satir_adim", &Ed::AdimGeri, &Ed::Adimileri},
                               {&ed->egim, "Egim", "editor_satir_egim", &Ed::EgimGeri, &Ed::Egimileri}};
  for (int i = 0; i < kRowCount; ++i) {
    const Row& r = rows[i];
    // The stem "X" gives the row "SatirX" and the buttons "XGeri" and "Xileri". With a label of
    // 165 the row is 425 wide and ends at 649 in the panel's 660.
    FieldRow row =
        StepperRow(e, std::string("Satir") + r.stem, panel, {224, 40.0f + i * 46}, std::string(kRowLabelNames[i]),
                   r.labelKey, std::string(kRowFieldNames[i]), r.stem, Bind(ed, r.minus), Bind(ed, r.plus), 165);
    *r.slot = row.row;
    // StepperRow has no font size parameter and its labels take the default of 20, so the size is
    // lowered afterwards on the label found by name.
    row.row->FindChild(kRowLabelNames[i])->GetComponent<UiText>()->fontSize = 16;
  }
  ed->ciz = &EditorButton(e, "CizButon", panel, {224, 280}, {205, 46}, "editor_ciz", Bind(ed, &Ed::ParcayiCiz), 24)
                 ->gameObject();
  ed->kaydet = &EditorButton(e, "KaydetButon", panel, {444, 280}, {205, 46}, "editor_tamam",
                             Bind(ed, &Ed::BuParcaTamamKaydet), 22)
                    ->gameObject();
  EditorButton(e, "YeniBlokButon", panel, {224, 340}, {205, 40}, "editor_yeniblok", Bind(ed, &Ed::YeniParcaYolaBasla));
  EditorButton(e, "TemizleButon", panel, {444, 340}, {205, 40}, "editor_temizle", Bind(ed, &Ed::LevelSil));
}

// Its toggle buttons read the editor's panel pointers, or look the panel up by name, when clicked.
// A panel they switch may therefore be built later than this one.
void BuildToolPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "AracPanel", canvas, anchor::TopRight, {-8, -8}, {320, 420}, {1, 1});
  // A read-out, not a language key, hence EditorText: a LocalizedText on it would treat the
  // content as a key.
  EditorText(e, kTextSonXY, panel, {12, 8}, {296, 30}, "Sonxy=", 20);
  EditorLabel(e, "KameraBaslik", panel, {12, 44}, {296, 26}, "editor_kamera", 18);
  EditorButton(
      e, "AnaMenuButon", panel, {222, 42}, {90, 30}, "editor_menu",
      [&e] {
        // The time scale is set on the engine and not on an object of this scene, so it is put
        // back to 1 before the menu loads.
        e.time().timeScale = 1;
        e.LoadScene(kSceneMainMenu);
      },
      16);
  EditorButton(e, "KameraYukari", panel, {115, 72}, {90, 38}, "editor_yukari", Bind(ed, &Ed::KameraYukari), 18);
  EditorButton(e, "KameraSola", panel, {20, 114}, {90, 38}, "editor_sol", Bind(ed, &Ed::KameraSola), 18);
  EditorButton(e, "KameraSaga", panel, {210, 114}, {90, 38}, "editor_sag", Bind(ed, &Ed::KameraSaga), 18);
  EditorButton(e, "KameraAsagi", panel, {115, 156}, {90, 38}, "editor_asagi", Bind(ed, &Ed::KameraAsagi), 18);

  EditorLabel(e, "BitisBaslik", panel, {12, 202}, {296, 26}, "editor_bitis", 18);
  StepperRow(e, "SatirBitisX", panel, {12, 232}, "TextBitisX", "editor_satir_x", "InputFieldBitisX", "BX",
             Bind(ed, &Ed::BXGeri), Bind(ed, &Ed::BXileri), 40);
  StepperRow(e, "SatirBitisY", panel, {12, 278}, "TextBitisY", "editor_satir_y", "InputFieldBitisY", "BY",
             Bind(ed, &Ed::BYGeri), Bind(ed, &Ed::BYileri), 40);
  EditorLabel(e, "TextBitisZ", panel, {12, 324}, {40, 40}, "editor_satir_z");
  // Z has no stepper buttons. Its field starts at 102 to line up with the two above: row at 12,
  // label 40, button 40 and a gap of 10.
  EditorField(e, "InputFieldBitisZ", panel, {102, 324}, {140, 40}, "0");

  EditorButton(
      e, "TasarimButon", panel, {8, 376}, {98, 36}, "editor_tasarim",
      [ed] {
        // A missing panel counts as closed, so the click then takes the opening branch.
        if (ed->tasarimekrani && ed->tasarimekrani->activeSelf()) ed->TasarimEkraniKapat();
        else ed->TasarimEkraniAc();
      },
      17);
  EditorButton(
      e, "MetinButon", panel, {111, 376}, {98, 36}, "editor_metin",
      [ed] {
        if (ed->yolveripanel && ed->yolveripanel->activeSelf()) ed->YolVeriKapat();
        else ed->YolVeriGoster();
      },
      17);
  EditorButton(
      e, "HizliEkleButon", panel, {214, 376}, {98, 36}, "editor_hizliekle",
      [&e] {
        // The quick-add panel starts hidden and is hidden again by its close button, so the search
        // has to include inactive objects; otherwise the panel could not be brought back.
        if (SceneObject* direct = e.FindIncludingInactive("HizliEklePanel")) direct->SetActive(!direct->activeSelf());
      },
      17);
}

// Builds the two road text fields, one for the saved road and one for the road being worked on,
// above a strip of buttons that each call one editor method. Both fields cut their text at 170
// letters a line, with at most 2 and 3 lines shown.
void BuildTextPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "YolVeriPanel", canvas, anchor::Bottom, {0, 8}, {1264, 236}, {0.5f, 0});
  ed->yolveripanel = panel;
  EditorLabel(e, "YolVeriBaslik", panel, {12, 6}, {800, 22}, "editor_kayitliyol", 17);
  EditorField(e, "InputFieldYolVeri", panel, {12, 30}, {1240, 46}, "", 15, 170, 2);
  EditorLabel(e, "YolVeriGeciciBaslik", panel, {12, 80}, {800, 22}, "editor_calisilanyol", 17);
  EditorField(e, "InputFieldYolVeriGecici", panel, {12, 104}, {1240, 72}, "", 15, 170, 3);
  struct Button {
    const char* name;
    const char* label;
    void (Ed::*op)();
  };
  const Button buttons[] = {{"YolVeriGosterButon", "editor_goster", &Ed::YolVeriGoster},
                            {"YolVeriGetirButon", "editor_hammetin", &Ed::YolVeriGetir},
                            {"YolVeriKaydetButon", "editor_metnial", &Ed::YolVeriKaydet},
                            {"YolVeriKopyalaButon", "editor_kopyala", &Ed::YolVeriKopyala},
                            {"YolVeriYapistirButon", "editor_yapistir", &Ed::YolVeriYapistir},
                            {"YoluKaydetButon", "editor_yolukaydet", &Ed::YoluKaydet},
                            {"SonYoluYukleButon", "editor_sonyolu", &Ed::SonYoluYükle},
                            {"LevelVerileriniSilButon", "editor_sil", &Ed::LevelVerileriniSil},
                            {"YolVeriDebugButon", "editor_gunluge", &Ed::YolVeriDebug},
                            {"YolVeriKapatButon", "editor_kapat", &Ed::YolVeriKapat}};
  float left = 12;
  // Ten buttons of 118 at a pitch of 124 start at 12; the last begins at 1128 and ends at 1246,
  // inside the panel's 1264. An eleventh would end at 1370 and need a narrower pitch.
  for (const Button& b : buttons) {
    EditorButton(e, b.name, panel, {left, 186}, {118, 40}, b.label, Bind(ed, b.op), 15);
    left += 124;
  }
}

// Builds the panel that adds pieces directly from typed values. The start texts of the fields are
// the values an add button works with until the designer changes them.
void BuildDirectPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "HizliEklePanel", canvas, anchor::Center, {0, 64}, {820, 300}, {0.5f, 0.5f});
  panel->GetComponent<UiImage>()->color.a = 0.88f;
  // The panel lies over the design panel: its background takes the clicks meant for what is below.
  panel->AddComponent<UiButton>();
  // Puts a label and its field on one line at height y. The label is named after the field plus
  // "Text", so "InputFieldIlk" gets "InputFieldIlkText". It captures by reference and is used only
  // inside this function.
  auto field = [&](const char* labelKey, float labelX, float labelW, const char* name, float x, float w, float y,
                   const char* text) {
    EditorLabel(e, std::string(name) + "Text", panel, {labelX, y}, {labelW, 40}, labelKey, 18);
    EditorField(e, name, panel, {x, y}, {w, 40}, text, 18);
  };
  EditorLabel(e, "HizliBaslangicBaslik", panel, {12, 12}, {110, 40}, "editor_parca_baslangic", 18);
  field("editor_satir_x", 130, 30, "InputFieldBaslangicX", 160, 100, 12, "30");
  field("editor_satir_y", 270, 30, "InputFieldBaslangicY", 300, 100, 12, "61.17");
  field("editor_satir_z", 410, 30, "InputFieldBaslangicZ", 440, 100, 12, "0");
  EditorButton(e, "BaslangicOlusturButon", panel, {560, 12}, {240, 40}, "editor_baslangicyaz",
               Bind(ed, &Ed::BaslangicOlustur), 18);

  EditorLabel(e, "HizliKenarBaslik", panel, {12, 64}, {110, 40}, "editor_kenar", 18);
  field("editor_ilk", 125, 35, "InputFieldIlk", 160, 100, 64, "-12");
  field("editor_satir_y", 270, 30, "InputFieldIlkY", 300, 100, 64, "-24");
  field("editor_egim", 410, 50, "InputFieldIlkEgim", 460, 90, 64, "500");
  EditorButton(e, "BaslangicOvalKenarButon", panel, {560, 64}, {115, 40}, "editor_parca_solkenar",
               Bind(ed, &Ed::BaslangicOvalKenar), 17);
  EditorButton(e, "BitisOvalKenarButon", panel, {685, 64}, {115, 40}, "editor_sagkenar", Bind(ed, &Ed::BitisOvalKenar),
               17);

  EditorLabel(e, "HizliParcaBaslik", panel, {12, 116}, {110, 40}, "editor_parca", 18);
  field("editor_satir_x", 130, 30, "InputFieldParcaX", 160, 100, 116, "0");
  field("editor_satir_y", 270, 30, "InputFieldParcaY", 300, 100, 116, "290");
  field("editor_adim", 410, 50, "InputFieldParcaAdim", 460, 90, 116, "0.2");
  field("editor_satir_z", 560, 30, "InputFieldParcaZ", 590, 100, 116, "-24*35");
  field("editor_egim", 700, 50, "InputFieldCemberEgim", 750, 60, 116, "500");

  struct Button {
    const char* name;
    const char* label;
    void (Ed::*op)();
  };
  // Each button calls its editor method without arguments. Five buttons of 150 at a pitch of 160
  // end at 802 in a panel 820 wide, so a sixth needs a new layout.
  const Button buttons[] = {{"DuzYolEkle", "editor_parca_duzyol", &Ed::DuzYol},
                            {"CemberUstEkle", "editor_parca_cemberust", &Ed::CemberUst},
                            {"CemberAltEkle", "editor_parca_cemberalt", &Ed::CemberAlt},
                            {"SabitYatayKutuEkle", "editor_parca_kutu", &Ed::SabitYatayKutu},
                            {"YukariArtanYukselikEkle", "editor_parca_yukariartan", &Ed::YukariArtanYukselik}};
  float left = 12;
  for (const Button& b : buttons) {
    EditorButton(e, b.name, panel, {left, 176}, {150, 40}, b.label, Bind(ed, b.op), 17);
    left += 160;
  }
  EditorLabel(e, "HizliNot", panel, {12, 244}, {620, 40}, "editor_hizlinot", 17);
  // Hides the panel instead of destroying it, which keeps the typed values and lets the quick-add
  // button find it again.
  EditorButton(
      e, "HizliEkleKapat", panel, {660, 240}, {140, 44}, "editor_kapat", [panel] { panel->SetActive(false); }, 18);
  // Switched off once its children are in place; the quick-add button of the tool panel shows it.
  panel->SetActive(false);
}

}  // namespace

// Assembles the scene in a fixed order: car templates and road first, then the canvas and the
// editor component, then the panels. Controls added to the canvas later lie over earlier ones, so
// the order of the panel calls is also their stacking order.
void BuildEditor(Engine& e) {
  RegisterCarTemplates(e);  // the parked cars a piece may place
  BuildRoadScene(e, false);
  AddAnalytics(e);
  SceneObject* canvas = UiCanvas(e, "Canvas");
  // Has to exist before the panels, since they write their objects into its fields and bind their
  // buttons to its methods.
  auto* ed = e.CreateObject("_LevelOlusturucu")->AddComponent<LevelOlusturuCu>();
  BuildDesignPanel(e, canvas, ed);
  BuildTextPanel(e, canvas, ed);
  BuildToolPanel(e, canvas, ed);
  // The returned component is needed again below, where the list of saved levels binds its buttons
  // to it.
  LevelDosyalari* files = BuildLevelFilesPanel(e, canvas, ed);
  BuildDirectPanel(e, canvas, ed);  // over the other panels
  BuildSavedLevelList(e, canvas, files);
  // Last, so that no panel hides what the designer is told.
  SceneObject* message = MakeLabel(e, "TextMesaj", canvas, anchor::Bottom, {0, 258}, {1264, 28}, "", 18);
  // The label sits 258 above the bottom edge, clear of the text panel, whose top is at 8 + 236 =
  // 244.
  ed->mesaj = message->GetComponent<UiText>();
}

}  // namespace yokus
