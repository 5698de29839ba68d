// The editor scene "LevelOlusturucu": the road scene whose play controller draws each piece,
// with the design panel (piece buttons, the five input rows, draw and accept), the tool panel
// (road end read-out, camera, finish point), the text panel and the direct-append panel.
#include "editor/level_olusturucu.h"
#include "editor/piece_text.h"
#include "platform/core/engine.h"
#include "platform/core/ui.h"
#include "scenes/car_templates.h"
#include "scenes/editor_widgets.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"
#include "scenes/world_objects.h"

namespace yokus {

namespace {

using Ed = LevelOlusturuCu;

// What the piece buttons say, in the order of EditorPiece.
constexpr const char* kPieceLabels[kPieceCount] = {"Başlangıç",   "Sol kenar", "Bitiş duvarı", "Düz yol",
                                                   "Çember üst",  "Çember alt", "Kutu",        "Yukarı artan",
                                                   "Aşağı çukur", "Araba"};

Action Bind(Ed* ed, void (Ed::*op)()) { return [ed, op] { (ed->*op)(); }; }

void BuildDesignPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "TasarimEkrani", canvas, anchor::TopLeft, {8, -8}, {660, 420}, {0, 1});
  ed->tasarimekrani = panel;
  EditorLabel(e, "ParcalarBaslik", panel, {12, 8}, {200, 28}, "Parçalar", 22);
  for (int i = 0; i < kPieceCount; ++i) {
    std::string name(kPieceNames[i]);
    UiButton* b = EditorButton(e, name, panel, {12, 40.0f + i * 37}, {196, 34}, kPieceLabels[i], {}, 17);
    SceneObject* self = &b->gameObject();
    b->AddListener([ed, self] { ed->AktifParcaSec(self); });
  }

  EditorLabel(e, "DegerlerBaslik", panel, {224, 8}, {300, 28}, "Değerler", 22);
  struct Row {
    SceneObject** slot;
    const char* stem;
    void (Ed::*minus)();
    void (Ed::*plus)();
  };
  const Row rows[kRowCount] = {{&ed->x, "X", &Ed::XGeri, &Ed::Xileri},
                               {&ed->y, "Y", &Ed::YGeri, &Ed::Yileri},
                               {&ed->z, "Z", &Ed::ZGeri, &Ed::Zileri},
                               {&ed->adim, "Adim", &Ed::AdimGeri, &Ed::Adimileri},
                               {&ed->egim, "Egim", &Ed::EgimGeri, &Ed::Egimileri}};
  for (int i = 0; i < kRowCount; ++i) {
    const Row& r = rows[i];
    FieldRow row = StepperRow(e, std::string("Satir") + r.stem, panel, {224, 40.0f + i * 46},
                              std::string(kRowLabelNames[i]), r.stem, std::string(kRowFieldNames[i]), r.stem,
                              Bind(ed, r.minus), Bind(ed, r.plus), 165);
    *r.slot = row.row;
    row.row->FindChild(kRowLabelNames[i])->GetComponent<UiText>()->fontSize = 16;
  }
  ed->ciz = &EditorButton(e, "CizButon", panel, {224, 280}, {205, 46}, "Çiz", Bind(ed, &Ed::ParcayiCiz), 24)->gameObject();
  ed->kaydet = &EditorButton(e, "KaydetButon", panel, {444, 280}, {205, 46}, "Tamam, ekle",
                             Bind(ed, &Ed::BuParcaTamamKaydet), 22)->gameObject();
  EditorButton(e, "YeniBlokButon", panel, {224, 340}, {205, 40}, "Yeni blok", Bind(ed, &Ed::YeniParcaYolaBasla));
  EditorButton(e, "TemizleButon", panel, {444, 340}, {205, 40}, "Temizle", Bind(ed, &Ed::LevelSil));
}

void BuildToolPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "AracPanel", canvas, anchor::TopRight, {-8, -8}, {320, 420}, {1, 1});
  EditorLabel(e, "TextSonXY", panel, {12, 8}, {296, 30}, "Sonxy=", 20);
  EditorLabel(e, "KameraBaslik", panel, {12, 44}, {296, 26}, "Kamera", 18);
  EditorButton(e, "AnaMenuButon", panel, {222, 42}, {90, 30}, "Menü", [&e] {
    e.time().timeScale = 1;
    e.LoadScene(kSceneMainMenu);
  }, 16);
  EditorButton(e, "KameraYukari", panel, {115, 72}, {90, 38}, "Yukarı", Bind(ed, &Ed::KameraYukari), 18);
  EditorButton(e, "KameraSola", panel, {20, 114}, {90, 38}, "Sol", Bind(ed, &Ed::KameraSola), 18);
  EditorButton(e, "KameraSaga", panel, {210, 114}, {90, 38}, "Sağ", Bind(ed, &Ed::KameraSaga), 18);
  EditorButton(e, "KameraAsagi", panel, {115, 156}, {90, 38}, "Aşağı", Bind(ed, &Ed::KameraAsagi), 18);

  EditorLabel(e, "BitisBaslik", panel, {12, 202}, {296, 26}, "Bitiş", 18);
  StepperRow(e, "SatirBitisX", panel, {12, 232}, "TextBitisX", "X", "InputFieldBitisX", "BX", Bind(ed, &Ed::BXGeri),
             Bind(ed, &Ed::BXileri), 40);
  StepperRow(e, "SatirBitisY", panel, {12, 278}, "TextBitisY", "Y", "InputFieldBitisY", "BY", Bind(ed, &Ed::BYGeri),
             Bind(ed, &Ed::BYileri), 40);
  EditorLabel(e, "TextBitisZ", panel, {12, 324}, {40, 40}, "Z");
  EditorField(e, "InputFieldBitisZ", panel, {102, 324}, {140, 40}, "0");

  EditorButton(e, "TasarimButon", panel, {8, 376}, {98, 36}, "Tasarım", [ed] {
    if (ed->tasarimekrani && ed->tasarimekrani->activeSelf()) ed->TasarimEkraniKapat();
    else ed->TasarimEkraniAc();
  }, 17);
  EditorButton(e, "MetinButon", panel, {111, 376}, {98, 36}, "Metin", [ed] {
    if (ed->yolveripanel && ed->yolveripanel->activeSelf()) ed->YolVeriKapat();
    else ed->YolVeriGoster();
  }, 17);
  EditorButton(e, "HizliEkleButon", panel, {214, 376}, {98, 36}, "Hızlı ekle",
               [&e] {
                 if (SceneObject* direct = e.FindIncludingInactive("HizliEklePanel")) direct->SetActive(!direct->activeSelf());
               }, 17);
}

void BuildTextPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "YolVeriPanel", canvas, anchor::Bottom, {0, 8}, {1264, 236}, {0.5f, 0});
  ed->yolveripanel = panel;
  EditorLabel(e, "YolVeriBaslik", panel, {12, 6}, {800, 22}, "Kayıtlı yol (YolVeri)", 17);
  EditorField(e, "InputFieldYolVeri", panel, {12, 30}, {1240, 46}, "", 15, 170, 2);
  EditorLabel(e, "YolVeriGeciciBaslik", panel, {12, 80}, {800, 22}, "Çalışılan yol ve bitişi (YolVeriGecici)", 17);
  EditorField(e, "InputFieldYolVeriGecici", panel, {12, 104}, {1240, 72}, "", 15, 170, 3);
  struct Button {
    const char* name;
    const char* label;
    void (Ed::*op)();
  };
  const Button buttons[] = {{"YolVeriGosterButon", "Göster", &Ed::YolVeriGoster},
                            {"YolVeriGetirButon", "Ham metin", &Ed::YolVeriGetir},
                            {"YolVeriKaydetButon", "Metni al", &Ed::YolVeriKaydet},
                            {"YolVeriKopyalaButon", "Kopyala", &Ed::YolVeriKopyala},
                            {"YolVeriYapistirButon", "Yapıştır", &Ed::YolVeriYapistir},
                            {"YoluKaydetButon", "Yolu kaydet", &Ed::YoluKaydet},
                            {"SonYoluYukleButon", "Son yolu yükle", &Ed::SonYoluYükle},
                            {"LevelVerileriniSilButon", "Sil", &Ed::LevelVerileriniSil},
                            {"YolVeriDebugButon", "Günlüğe yaz", &Ed::YolVeriDebug},
                            {"YolVeriKapatButon", "Kapat", &Ed::YolVeriKapat}};
  float left = 12;
  for (const Button& b : buttons) {
    EditorButton(e, b.name, panel, {left, 186}, {118, 40}, b.label, Bind(ed, b.op), 15);
    left += 124;
  }
}

void BuildDirectPanel(Engine& e, SceneObject* canvas, Ed* ed) {
  SceneObject* panel = EditorPanel(e, "HizliEklePanel", canvas, anchor::Center, {0, 64}, {820, 300}, {0.5f, 0.5f});
  panel->GetComponent<UiImage>()->color.a = 0.88f;
  // The panel lies over the design panel: its background takes the clicks meant for what is below.
  panel->AddComponent<UiButton>();
  auto field = [&](const char* label, float labelX, float labelW, const char* name, float x, float w, float y,
                   const char* text) {
    EditorLabel(e, std::string(name) + "Text", panel, {labelX, y}, {labelW, 40}, label, 18);
    EditorField(e, name, panel, {x, y}, {w, 40}, text, 18);
  };
  EditorLabel(e, "HizliBaslangicBaslik", panel, {12, 12}, {110, 40}, "Başlangıç", 18);
  field("X", 130, 30, "InputFieldBaslangicX", 160, 100, 12, "30");
  field("Y", 270, 30, "InputFieldBaslangicY", 300, 100, 12, "61.17");
  field("Z", 410, 30, "InputFieldBaslangicZ", 440, 100, 12, "0");
  EditorButton(e, "BaslangicOlusturButon", panel, {560, 12}, {240, 40}, "Başlangıç yaz", Bind(ed, &Ed::BaslangicOlustur), 18);

  EditorLabel(e, "HizliKenarBaslik", panel, {12, 64}, {110, 40}, "Kenar", 18);
  field("İlk", 125, 35, "InputFieldIlk", 160, 100, 64, "-12");
  field("Y", 270, 30, "InputFieldIlkY", 300, 100, 64, "-24");
  field("Eğim", 410, 50, "InputFieldIlkEgim", 460, 90, 64, "500");
  EditorButton(e, "BaslangicOvalKenarButon", panel, {560, 64}, {115, 40}, "Sol kenar", Bind(ed, &Ed::BaslangicOvalKenar), 17);
  EditorButton(e, "BitisOvalKenarButon", panel, {685, 64}, {115, 40}, "Sağ kenar", Bind(ed, &Ed::BitisOvalKenar), 17);

  EditorLabel(e, "HizliParcaBaslik", panel, {12, 116}, {110, 40}, "Parça", 18);
  field("X", 130, 30, "InputFieldParcaX", 160, 100, 116, "0");
  field("Y", 270, 30, "InputFieldParcaY", 300, 100, 116, "290");
  field("Adım", 410, 50, "InputFieldParcaAdim", 460, 90, 116, "0.2");
  field("Z", 560, 30, "InputFieldParcaZ", 590, 100, 116, "-24*35");
  field("Eğim", 700, 50, "InputFieldCemberEgim", 750, 60, 116, "500");

  struct Button {
    const char* name;
    const char* label;
    void (Ed::*op)();
  };
  const Button buttons[] = {{"DuzYolEkle", "Düz yol", &Ed::DuzYol},
                            {"CemberUstEkle", "Çember üst", &Ed::CemberUst},
                            {"CemberAltEkle", "Çember alt", &Ed::CemberAlt},
                            {"SabitYatayKutuEkle", "Kutu", &Ed::SabitYatayKutu},
                            {"YukariArtanYukselikEkle", "Yukarı artan", &Ed::YukariArtanYukselik}};
  float left = 12;
  for (const Button& b : buttons) {
    EditorButton(e, b.name, panel, {left, 176}, {150, 40}, b.label, Bind(ed, b.op), 17);
    left += 160;
  }
  EditorLabel(e, "HizliNot", panel, {12, 244}, {620, 40}, "Yazılanlar önizlemesiz, hemen yola eklenir.", 17);
  EditorButton(e, "HizliEkleKapat", panel, {660, 240}, {140, 44}, "Kapat", [panel] { panel->SetActive(false); }, 18);
  panel->SetActive(false);
}

}  // namespace

void BuildEditor(Engine& e) {
  RegisterCarTemplates(e);  // the parked cars a piece may place
  BuildRoadScene(e, false);
  AddAnalytics(e);
  SceneObject* canvas = UiCanvas(e, "Canvas");
  auto* ed = e.CreateObject("_LevelOlusturucu")->AddComponent<LevelOlusturuCu>();
  BuildDesignPanel(e, canvas, ed);
  BuildTextPanel(e, canvas, ed);
  BuildToolPanel(e, canvas, ed);
  BuildDirectPanel(e, canvas, ed);  // over the other panels
  // Last, so that no panel hides what the designer is told.
  SceneObject* message = MakeLabel(e, "TextMesaj", canvas, anchor::Bottom, {0, 258}, {1264, 28}, "", 18);
  ed->mesaj = message->GetComponent<UiText>();
}

}  // namespace yokus
