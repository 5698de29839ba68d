/*
 * Turns the XML of a language file into a key-to-text table for one language, plus a list of
 * problem lines. A file is read whole and handed to the same routine that takes text directly; it
 * parses, finds the section and walks the entries, recording a problem and moving on where an
 * entry is unusable. LineIndex turns the parser's byte offsets into line numbers for those
 * messages. Lang takes over the result, logs the problems and answers lookups from the strings.
 */
#include "frontend/language_table.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/quoted_input.h"

namespace yokus {
namespace {

// 1-based line numbers of byte offsets into one text. The newlines are found once, so that
// naming the line of every entry of a large file stays linear in its size.
class LineIndex {
 public:
  explicit LineIndex(std::string_view xml) : size_(static_cast<std::ptrdiff_t>(xml.size())) {
    for (std::size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1))
      newlines_.push_back(static_cast<std::ptrdiff_t>(at));
  }

  int LineAt(std::ptrdiff_t offset) const {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, size_);
    return 1 + static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin());
  }

  // 1-based column of a byte offset.
  int ColumnAt(std::ptrdiff_t offset) const {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, size_);
    auto before = std::lower_bound(newlines_.begin(), newlines_.end(), offset);
    // The line begins one past the last newline before the offset, or at 0 on the first line. In
    // "ab\ncd" offset 4 has that newline at 2, so the line starts at 3 and the column is 2.
    const std::ptrdiff_t lineStart = before == newlines_.begin() ? 0 : *(before - 1) + 1;
    return 1 + static_cast<int>(offset - lineStart);
  }

 private:
  std::ptrdiff_t size_;
  std::vector<std::ptrdiff_t> newlines_;
};

// "source:line: " for a node of the parsed text.
std::string Where(std::string_view source, const LineIndex& lines, pugi::xml_node node) {
  std::string where(source);
  where += ':';
  where += std::to_string(lines.LineAt(node.offset_debug()));
  where += ": ";
  return where;
}

// The concatenated character data of the element and everything inside it, without markup.
// Walked without recursion: a damaged file may nest elements deeper than the stack allows.
void AppendTextContent(pugi::xml_node node, std::string& out) {
  // Children are visited before the next sibling, so the text comes out in document order:
  // "a<b>c</b>d" gives "acd".
  pugi::xml_node current = node.first_child();
  while (current) {
    if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) out += current.value();
    if (current.type() == pugi::node_element && current.first_child()) {
      current = current.first_child();
      continue;
    }
    while (current != node && !current.next_sibling()) current = current.parent();
    // Having climbed back to the start element means its whole subtree is done; without this test
    // the walk would run on into the siblings of the entry.
    if (current == node) break;
    current = current.next_sibling();
  }
}

bool Parse(pugi::xml_document& doc, std::string_view xml, std::string_view source, const LineIndex& lines,
           std::vector<std::string>& problems) {
  pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
  if (!result) {
    problems.push_back(std::string(source) + ':' + std::to_string(lines.LineAt(result.offset)) + ':' +
                       std::to_string(lines.ColumnAt(result.offset)) + ": not well-formed XML (" +
                       result.description() + ")");
    return false;
  }
  return true;
}

}  // namespace

LanguageSection ReadLanguageSection(std::string_view xml, std::string_view language, std::string_view source) {
  LanguageSection section;
  pugi::xml_document doc;
  const LineIndex lines(xml);
  if (!Parse(doc, xml, source, lines, section.problems)) return section;

  pugi::xml_node root = doc.document_element();
  // pugixml wants a null-terminated name, which a string_view does not promise, hence the copy.
  pugi::xml_node found = root.child(std::string(language).c_str());
  if (!found) {
    section.problems.push_back(std::string(source) + ": " + std::string(kMissingLanguageMessage) +
                               std::string(language));
    return section;
  }

  // Where each key was first given, for the message about a second one.
  std::unordered_map<std::string, int> firstLine;
  for (pugi::xml_node entry : found.children()) {
    // The default parse flags drop text that is only whitespace, so the indentation between
    // entries does not end up here as a problem.
    if (entry.type() == pugi::node_pcdata || entry.type() == pugi::node_cdata) {
      section.problems.push_back(Where(source, lines, entry) + "text outside an entry in section <" +
                                 std::string(language) + ">; ignored");
      continue;
    }
    if (entry.type() != pugi::node_element) continue;
    const std::string where = Where(source, lines, entry);
    pugi::xml_attribute name = entry.attribute("name");
    // A missing attribute also reads as an empty string through value(), so it is tested first to
    // get a message of its own.
    if (!name) {
      section.problems.push_back(where + "entry <" + entry.name() + "> in section <" + std::string(language) +
                                 "> has no \"name\" attribute; skipped");
      continue;
    }
    std::string key = name.value();
    if (key.empty()) {
      section.problems.push_back(where + "entry <" + entry.name() + "> in section <" + std::string(language) +
                                 "> has an empty key; skipped");
      continue;
    }
    const int line = lines.LineAt(entry.offset_debug());
    // emplace leaves a key that is already there alone and returns its entry, so first->second is
    // the line of the first occurrence even when the key turns up a third time.
    auto [first, isNew] = firstLine.emplace(key, line);
    if (!isNew) {
      section.problems.push_back(where + "key " + QuoteInput(key) + " given twice in section <" +
                                 std::string(language) + "> (first on line " + std::to_string(first->second) +
                                 "); the first text is kept");
      continue;
    }
    std::string value;
    AppendTextContent(entry, value);
    // The key can be moved away here because firstLine holds its own copy.
    section.strings.emplace(std::move(key), std::move(value));
  }
  return section;
}

LanguageSection ReadLanguageFile(const std::filesystem::path& file, std::string_view language) {
  std::ifstream in(file, std::ios::binary);
  std::error_code error;
  // Some platforms let a directory be opened as a stream, so it is tested separately. The overload
  // with an error code reports a failed query as false instead of throwing.
  if (!in || std::filesystem::is_directory(file, error)) {
    LanguageSection section;
    section.problems.push_back(file.string() + ": cannot read the language file");
    return section;
  }
  std::ostringstream text;
  text << in.rdbuf();  // an empty file leaves the text empty, which the parser reports
  return ReadLanguageSection(text.str(), language, file.string());
}

std::vector<std::string> LanguageSectionNames(std::string_view xml) {
  std::vector<std::string> names;
  pugi::xml_document doc;
  std::vector<std::string> ignored;
  // The problem list is dropped here, so a caller sees a parse failure only as an empty result.
  if (!Parse(doc, xml, "", LineIndex(xml), ignored)) return names;
  for (pugi::xml_node section : doc.document_element().children())
    if (section.type() == pugi::node_element) names.emplace_back(section.name());
  return names;
}

Lang::Lang(const std::string& path, const std::string& language, bool web) {
  if (web) setLanguageWeb(path, language);
  else setLanguage(path, language);
}

void Lang::setLanguage(const std::string& path, const std::string& language) { Take(ReadLanguageFile(path, language)); }

void Lang::setLanguageWeb(const std::string& xmlText, const std::string& language) {
  Take(ReadLanguageSection(xmlText, language, "language text"));
}

void Lang::Take(LanguageSection section) {
  for (const std::string& problem : section.problems) Log(problem);
  // Replaces the table even when the read failed and the new one is empty, so no text of the
  // previous language survives a switch.
  Strings = std::move(section.strings);
}

const std::string& Lang::getString(std::string_view name) const {
  // Static because the function returns a reference, which must outlive the call. A hit refers
  // into Strings instead and is good only until that table is changed or replaced.
  static const std::string empty;
  auto it = Strings.find(name);
  if (it != Strings.end()) return it->second;
  Log(std::string(kMissingStringMessage) + std::string(name));
  return empty;
}

}  // namespace yokus
