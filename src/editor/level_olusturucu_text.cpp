// The editor's working description: new blocks, save and load, the text panel and export.
#include "editor/clipboard.h"
#include "editor/level_olusturucu.h"
#include "editor/piece_text.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"

namespace yokus {

// Taken from the fields as they stand now, not from the store, so a finish typed by hand counts
// even before it is stored.
std::string LevelOlusturuCu::BitisBolumu() const {
  return FinishSection(FieldText("InputFieldBitisX"), FieldText("InputFieldBitisY"), FieldText("InputFieldBitisZ"));
}

void LevelOlusturuCu::YeniParcaYolaBasla() {
  store().SetString(keys::YolVeriGecici, store().GetString(keys::YolVeriGecici, "") + "Yol#Yol");
  Tell("New road block started", false);
}

// Copies the working road over the saved one. SonYoluYükle copies the other way, replacing unsaved
// work; with nothing saved it leaves the working road empty.
void LevelOlusturuCu::YoluKaydet() {
  store().SetString(keys::YolVeri, store().GetString(keys::YolVeriGecici, ""));
  Tell("Road saved", false);
}

void LevelOlusturuCu::SonYoluYükle() {
  store().SetString(keys::YolVeriGecici, store().GetString(keys::YolVeri, ""));
  Tell("Saved road loaded", false);
}

// Clears both texts, but neither the finish fields nor the road already drawn.
void LevelOlusturuCu::LevelVerileriniSil() {
  store().SetString(keys::YolVeriGecici, "");
  store().SetString(keys::YolVeri, "");
  Tell("Road texts cleared", false);
}

void LevelOlusturuCu::YolVeriGoster() {
  Show(yolveripanel, true);
  SetFieldText("InputFieldYolVeri", store().GetString(keys::YolVeri, ""));
  // The finish section is added for display, giving the complete description; the stored working
  // road is not changed.
  SetFieldText("InputFieldYolVeriGecici", store().GetString(keys::YolVeriGecici, "") + BitisBolumu());
}

// Refreshes both fields from the store, showing the working road without the finish section.
// Unlike YolVeriGoster it does not open the panel.
void LevelOlusturuCu::YolVeriGetir() {
  SetFieldText("InputFieldYolVeri", store().GetString(keys::YolVeri, ""));
  SetFieldText("InputFieldYolVeriGecici", store().GetString(keys::YolVeriGecici, ""));
}

void LevelOlusturuCu::YolVeriKaydet() {
  std::string text = FieldText("InputFieldYolVeriGecici");
  // An empty field would silently drop the work; clearing has its own button.
  if (text.empty()) {
    Tell("InputFieldYolVeriGecici is empty: the working road was kept (clear it with Sil)", true);
    return;
  }
  // Replaces the whole working road with the text exactly as it stands in the field.
  store().SetString(keys::YolVeriGecici, text);
  Tell("The panel's text is now the working road", false);
}

void LevelOlusturuCu::YolVeriDebug() {
  Log("Gecici=" + store().GetString(keys::YolVeriGecici, "") + " " + "Gercek=" + store().GetString(keys::YolVeri, ""));
}

void LevelOlusturuCu::YolVeriKapat() { Show(yolveripanel, false); }

// A clipboard registered with the engine takes precedence. Otherwise a system one is made on first
// use and kept by the editor, so the returned reference stays valid.
Clipboard& LevelOlusturuCu::clipboard() {
  if (Clipboard* registered = engine().service<Clipboard>()) return *registered;
  if (!systemClipboard_) systemClipboard_ = std::make_unique<SystemClipboard>();
  return *systemClipboard_;
}

void LevelOlusturuCu::YolVeriKopyala() {
  std::string text = store().GetString(keys::YolVeriGecici, "") + BitisBolumu();
  // Logged before the clipboard is tried, so the text can be had even where copying fails.
  Log("Kopyalanan=" + text);
  if (clipboard().SetText(text)) Tell("Level description copied to the clipboard and the log", false);
  else Tell("No clipboard here: the level description is in the log (Kopyalanan=)", false);
}

void LevelOlusturuCu::YolVeriYapistir() {
  std::optional<std::string> text = clipboard().GetText();
  if (!text || text->empty()) {
    Tell("The clipboard holds no text to paste", true);
    return;
  }
  // Only the field changes. The stored working road stays until YolVeriKaydet takes the text over.
  SetFieldText("InputFieldYolVeriGecici", *text);
  Tell("Pasted; \"Metni al\" makes it the working road", false);
}

void LevelOlusturuCu::TasarimEkraniAc() { Show(tasarimekrani, true); }

void LevelOlusturuCu::TasarimEkraniKapat() { Show(tasarimekrani, false); }

}  // namespace yokus
