#!/usr/bin/env python3
"""The game's Turkish names in src/, and which of them docs/glossary.md does not explain.

    scripts/glossary_names.py list  [ROOT]   every Turkish name, its kind and its files
    scripts/glossary_names.py check [ROOT]   the names missing from the glossary (exit 1 if any)

A name counts as Turkish when it holds a Turkish letter or when one of its words (split at
case changes, digits and underscores, then into known words) is a Turkish word of the list
below; words that are English too (`can`, `son`) count only beside another Turkish word.
Identifiers come from the code without its comments, names from its quoted texts (not from
the stored levels). A name is explained when the glossary shows it in backticks (`YolCiz`,
`"ilkmenu"`), or a pattern of it (`Dunya<n>LevelSayisi`, a number in place of <n>).
"""
import pathlib
import re
import sys

# The Turkish words the game's names are made of (roots and the forms the names use).
TURKISH = set("""
ac acik aciklama acildi acilis adi adim aktif al alan alani alcalt alinamadi alindi alma alt alti
altix altiy ana anasayfa animasyon araba arabalar arac araci aralik arasi arka armut artan arti
asagi ayar ayarla ayarlar azalan azalt baglan balon basla baslangic baslasin baslik bayrak bekle
benim bes beton bir biraz birkez birlestir bitir bitirilebilir bitis bitmedi bitti blok bolumu
borusu bos bosta bozuk bulut bulutlar buton buyuk calisilan canve carpma carpmasi carpti cember cik
cikis cikti ciz cizgi cizim coklu dahafazla deger degerler degil degisken degiskenleri degistir
desen dikey dil dinamik doldur doldurulmadi don dondur donen dosya dosyalari dosyasi duman dunya
dunyalar durdu durdur durum dus dusen dusenler dustu dusus duvar duvari duz duzenle egim ekle ekran
ekrani emin engeller esya evet farki firen fizik formul fren gaz gecici gelen genel gercek geri
geride getir giris gizle goster govde guc guncelle gunluge hangi hareket hayalet hayir hedef hiz
hizli icin ileri ilerleyemedi ilk isim isimle izle izleniyor kabak kafa kafan kamera kapali kapat
kara karar karartma karekok kargo karpuz kaydedildi kaydedilemedi kaydet kayitlar kayitli kenar kez
kilit kilitli kivi konteyniri kontrol konum kopru kopyala kopyalanan kopyalandi kutu kutulari
leveldeyiz leveli leveller levellerim liste listeyi malzeme malzemeler mesafe mesaj metaryeli metin
metni meyveler motorbosta muzik neden nesne nesnesi objeler objesi odakla olustur olusturu
olusturucu onayla onceki oylama oyna oynat oyun oyuncu oyunu oyver ozel pankart panoyok parca
parcalar parcayi pasif patinaj patlama pencere portakal pozisyon renk resim sabit sablonlari sadece
sag saga sagkenar saniye satin satir say sayfa sayfasi sayi sayisi sec secili ses sil silme sira
skor sol sola solan solkenar son sonraki sonsuz soru sosyal suruyor tabela tablo tablosu takildi
tamam tarih tasarim tek teker tekrar temizle ters tiklama toz tum tusu ucak ucus uyari uye
uygulamamiz uzak uzunlugu uzunluk vazgec ver veri verileri verilerini vucut yakinda yakup yamac
yaris yatay yazi yeni yer yerde yeri yildiz yildizlar yildizlari yok yol yola yolu yoneticisi
yonetimi yukari yukle yukleniyor yuksek yuksekligi yukseklik yukselik yukselip yukselt yusekli zaman
zamani zemin zincir
""".split())
# Short endings and joins that glue the words of a lowercase name together.
JOINS = set("a e i u x y z mi mu de da ye yi yu ni nu si la le sa".split())
# Turkish words that are also English words or common abbreviations: alone they say nothing.
AMBIGUOUS = set("alt ac al can bar don son sin tip var man sec kar bes ver tek say".split())
# English words the comments happen not to use, which hold a Turkish word.
ENGLISH = set("listen listener listeners listening verified unverified verify".split())
TURKISH |= AMBIGUOUS
TURKISH_LETTER = re.compile("[çğıöşüÇĞİÖŞÜ]")
# Library and system names the code calls, never the game's own.
FOREIGN = re.compile(r"^(SDL_|GL_|gl[A-Z]|Mix_|MIX_|IMG_|TTF_|b2|sqlite3_|SQLITE_|curl_|CURL|EVP_|"
                     r"O_[A-Z]|S_IS|SIG|emscripten|EM_|__)")
# The stored levels: their words are level text, whose words the level readers name themselves.
LEVEL_FILES = re.compile(r"^(catalogue_world\d\.cpp|catalogue_background\.cpp)$")

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
INCLUDE = re.compile(r"^\s*#\s*include[^\n]*", re.M)
QUOTED = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
WORD = re.compile(r"[A-Za-z_çğıöşüÇĞİÖŞÜ][A-Za-z0-9_çğıöşüÇĞİÖŞÜ]*")
PATTERN = re.compile(r"\w*(?:<[^>]*>\w*)+")
DECLARED = re.compile(r"\b(class|struct|enum class|enum)\s+([A-Za-z_]\w*)")


class English(set):
    """The code's English words, and every word the spellings may use."""

    def __init__(self, words):
        super().__init__(words)
        self.known = TURKISH | self | JOINS


def english_words(root):
    """Words of the comments (left out what they quote): the code's English."""
    words = set()
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for c in re.findall(r"//([^\n]*)", path.read_text(errors="replace")):
            c = re.sub(r'`[^`]*`|"[^"]*"|\([^)]*\)', "", c)
            words.update(w.lower() for w in re.findall(r"[A-Za-z]+", c))
    return English(words | ENGLISH)


def parts(name):
    out = []
    for chunk in re.split(r"[^A-Za-zçğıöşüÇĞİÖŞÜ]+", name):
        out += re.findall(r"[A-ZÇĞİÖŞÜ]+(?=[A-ZÇĞİÖŞÜ][a-zçğıöşü])|[A-ZÇĞİÖŞÜ]?[a-zçğıöşü]+|[A-ZÇĞİÖŞÜ]+", chunk)
    return [p.lower() for p in out]


def turkish_part(part, english):
    """True when a lowercase word reads as Turkish: it is a Turkish word, or the fewest
    known words that spell it (itself left out) include a Turkish one, or, when known words
    cannot spell it, a Turkish word of four letters or more is part of it. The comments'
    words count as English, though they name a few Turkish fields too: a compound spelt with
    a Turkish word is Turkish even so."""
    if part in TURKISH and part not in AMBIGUOUS:
        return True
    if len(part) < 4:
        return False
    # best[i]: the spelling of part[:i] with the fewest words, as (words, Turkish letters)
    best = [None] * (len(part) + 1)
    best[0] = (0, 0)
    for i in range(1, len(part) + 1):
        for j in range(max(0, i - 16), i):
            w = part[j:i]
            if best[j] is None or w not in english.known or w == part or (len(w) < 2 and w not in JOINS):
                continue
            turkish = len(w) if w in TURKISH and w not in AMBIGUOUS else 0
            cand = (best[j][0] + 1, best[j][1] + turkish)
            if best[i] is None or cand[0] < best[i][0] or (cand[0] == best[i][0] and cand[1] > best[i][1]):
                best[i] = cand
    if best[-1] is not None:
        # A word of the comments is Turkish only when Turkish words make most of it.
        return best[-1][1] > (0.7 * len(part) if part in english else 0)
    return part not in english and any(w in part for w in TURKISH if len(w) >= 4 and w not in AMBIGUOUS)


def is_turkish(name, english):
    if TURKISH_LETTER.search(name):
        return True
    if FOREIGN.match(name):
        return False
    words = parts(name)
    # Words that are Turkish and English alike make a Turkish name when it has nothing else.
    if len(words) > 1 and all(w in TURKISH for w in words):
        return True
    return any(turkish_part(w, english) for w in words)


def collect(root):
    """{name: (kind, {files})} over src/."""
    english = english_words(root)
    verdicts = {}

    def turkish(word):
        if word not in verdicts:
            verdicts[word] = is_turkish(word, english)
        return verdicts[word]

    found = {}

    def add(name, kind, rel):
        k, files = found.setdefault(name, (kind, set()))
        if kind == "class" and k != "class":
            found[name] = (kind, files)
        files.add(rel)

    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = str(path.relative_to(root / "src"))
        text = INCLUDE.sub("", COMMENT.sub("", path.read_text(errors="replace")))
        classes = {m.group(2) for m in DECLARED.finditer(text)}
        if not LEVEL_FILES.match(path.name):
            for m in QUOTED.finditer(text):
                for w in WORD.findall(m.group(1)):
                    if turkish(w):
                        add(w, "text", rel)
        for w in WORD.findall(QUOTED.sub('""', text)):
            if turkish(w):
                add(w, "class" if w in classes else "code", rel)
    return found


def explained(glossary_text):
    """The names the glossary shows in backticks, and its patterns (`Dunya<n>Adi`: a number in
    place of <n>) as regular expressions."""
    names, patterns = set(), []
    for quoted in re.findall(r"`([^`]+)`", glossary_text):
        for p in PATTERN.findall(quoted):
            patterns.append(re.compile("^" + r"-?\d+".join(map(re.escape, re.split(r"<[^>]*>", p))) + "$"))
        names.update(WORD.findall(PATTERN.sub(" ", quoted)))
    return names, patterns


def main(argv):
    mode = argv[1] if len(argv) > 1 else "list"
    if mode not in ("list", "check"):
        print("\n".join(__doc__.strip().splitlines()[2:4]), file=sys.stderr)
        return 2
    root = pathlib.Path(argv[2] if len(argv) > 2 else pathlib.Path(__file__).resolve().parent.parent)
    found = collect(root)
    if mode == "list":
        for name in sorted(found, key=str.lower):
            kind, files = found[name]
            print(f"{name}\t{kind}\t{' '.join(sorted(files))}")
        return 0
    names, patterns = explained((root / "docs" / "glossary.md").read_text())
    missing = [n for n in sorted(found, key=str.lower)
               if n not in names and not any(p.match(n) for p in patterns)]
    for n in missing:
        kind, files = found[n]
        print(f"docs/glossary.md does not explain `{n}` ({kind}, {' '.join(sorted(files))})")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
