/*
 * Turns Windows locale names into language, territory and character set, and judges whether
 * another character set fits the current one. setLocale stores the name, works out the set from
 * the code page after the dot, and then builds the normalised name from the alias table. The
 * results stay in the one locale object, so a later call replaces them. ZamSetCLocale works apart
 * from that object and switches just the run-time library.
 */
#include "zamvistra/display/messages/ZamLocale.h"

#include <cstring>

namespace {

// The position of a record must equal its number, because ZamGetCharsetEntry uses the number as
// the index. The relations are directed: 20 contains 1, while 1 lists 20 as compatible.
const ZamCharsetEntry kCharsets[] = {
    {0, "US-ASCII", {-1}, {-1}},       {1, "ISO-8859-1", {20, -1}, {-1}},   {2, "ISO-8859-2", {-1}, {-1}},
    {3, "ISO-8859-3", {-1}, {-1}},     {4, "ISO-8859-4", {-1}, {-1}},       {5, "ISO-8859-5", {-1}, {-1}},
    {6, "ISO-8859-6", {-1}, {-1}},     {7, "ISO-8859-7", {-1}, {-1}},       {8, "ISO-8859-8", {-1}, {-1}},
    {9, "ISO-8859-9", {22, -1}, {-1}}, {10, "ISO-8859-10", {-1}, {-1}},     {11, "EUC-JP", {-1}, {-1}},
    {12, "Shift_JIS", {-1}, {-1}},     {13, "EUC-KR", {-1}, {-1}},          {14, "GB2312", {-1}, {14, -1}},
    {15, "Big5", {-1}, {15, -1}},      {16, "hp-roman8", {-1}, {-1}},       {17, "IBM850", {-1}, {-1}},
    {18, "windows-1250", {-1}, {-1}},  {19, "windows-1251", {-1}, {-1}},    {20, "windows-1252", {-1}, {1, -1}},
    {21, "windows-1253", {-1}, {-1}},  {22, "windows-1254", {-1}, {9, -1}}, {23, "windows-1255", {-1}, {-1}},
    {24, "windows-1256", {-1}, {-1}},  {25, "windows-1257", {-1}, {-1}},    {26, "windows-1258", {-1}, {-1}},
};

struct Alias {
  const char* windowsName;
  const char* languageTerritory;
};

// The right-hand names must keep the form of two letters, underscore, two letters, since normalize
// picks the letters by position.
const Alias kAliases[] = {
    {"C", "en_US"},
    {"English_United States", "en_US"},
    {"English_Australia", "en_AU"},
    {"English_Canada", "en_CA"},
    {"English_United Kingdom", "en_GB"},
    {"Arabic_Saudi Arabia", "ar_SA"},
    {"Basque_Spain", "eu_ES"},
    {"Bulgarian_Bulgaria", "bg_BG"},
    {"Catalan_Spain", "ca_ES"},
    {"Chinese (Traditional)_Taiwan", "zh_TW"},
    {"Chinese (Simplified)_People's Republic of China", "zh_CN"},
    {"Croatian_Croatia", "hr_HR"},
    {"Czech_Czech Republic", "cs_CZ"},
    {"Danish_Denmark", "da_DK"},
    {"Dutch_Belgium", "nl_BE"},
    {"Dutch_Netherlands", "nl_NL"},
    {"Estonian_Estonia", "et_EE"},
    {"Finnish_Finland", "fi_FI"},
    {"French_Belgium", "fr_BE"},
    {"French_Canada", "fr_CA"},
    {"French_France", "fr_FR"},
    {"French_Luxembourg", "fr_LU"},
    {"French_Switzerland", "fr_CH"},
    {"German_Austria", "de_AT"},
    {"German_Germany", "de_DE"},
    {"German_Liechtenstein", "de_LI"},
    {"German_Luxembourg", "de_LU"},
    {"German_Switzerland", "de_CH"},
    {"Greek_Greece", "el_GR"},
    {"Hebrew_Israel", "iw_IL"},
    {"Hungarian_Hungary", "hu_HU"},
    {"Icelandic_Iceland", "is_IS"},
    {"Italian_Italy", "it_IT"},
    {"Italian_Switzerland", "it_CH"},
    {"Japanese_Japan", "ja_JP"},
    {"Korean (Johab)_Korea", "ko_KR"},
    {"Norwegian (Bokmal)_Norway", "no_NO"},
    {"Norwegian (Nynorsk)_Norway", "no_NO"},
    {"Polish_Poland", "pl_PL"},
    {"Portuguese_Brazil", "pt_BR"},
    {"Portuguese_Portugal", "pt_PT"},
    {"Romanian_Romania", "ro_RO"},
    {"Russian_Russia", "ru_RU"},
    {"Slovene_Slovenia", "sl_SI"},
    {"Spanish_Argentina", "es_AR"},
    {"Spanish (Traditional Sort)_Spain", "es_ES"},
    {"Spanish (Modern Sort)_Spain", "es_ES"},
    {"Swedish_Finland", "sv_FI"},
    {"Swedish_Sweden", "sv_SE"},
    {"Thai_Thailand", "th_TH"},
    {"Turkish_Turkey", "tr_TR"},
};

// The list must end with -1; nothing else stops the loop.
bool inList(const int* list, int number) {
  for (int i = 0; list[i] != -1; ++i)
    if (list[i] == number) return true;
  return false;
}

}  // namespace

const ZamCharsetEntry* ZamGetCharsetEntry(int number) {
  if (number < 0 || number >= static_cast<int>(sizeof kCharsets / sizeof kCharsets[0])) return nullptr;
  return &kCharsets[number];
}

// The object is made on the heap and never destroyed, so it can still be used while other static
// objects are being torn down.
ZamLocale& ZamLocale::get() {
  static ZamLocale* locale = new ZamLocale;
  return *locale;
}

// Starts with "C", which the alias table turns into "en_US.US-ASCII" because the set number is
// still 0. The set flag stays false until setLocale runs.
ZamLocale::ZamLocale() { normalize(name_.c_str()); }

// The code pages 1250 to 1258 map onto the consecutive numbers 18 to 26, so "1252" gives 18 + 2 =
// 20, windows-1252. Null or an unlisted code page gives 0, US-ASCII.
int ZamLocale::getCharset(const char* codePage) {
  if (codePage == nullptr) return 0;
  if (std::strlen(codePage) == 4 && std::strncmp(codePage, "125", 3) == 0 && codePage[3] >= '0' && codePage[3] <= '8')
    return 18 + (codePage[3] - '0');
  if (std::strcmp(codePage, "932") == 0) return 12;
  if (std::strcmp(codePage, "936") == 0) return 14;
  if (std::strcmp(codePage, "950") == 0) return 15;
  return 0;
}

void ZamLocale::computeCharset() {
  if (name_ == "C") {
    charset_ = 0;
    return;
  }
  std::size_t dot = name_.find('.');
  if (dot == std::string::npos) return;  // keeps the previous set
  codePage_ = name_.substr(dot + 1);
  charset_ = getCharset(codePage_.c_str());
}

// Splits the name at the first dot and looks the left part up by exact match.
// "German_Germany.1252" becomes "de_DE.windows-1252" with the letters "deDE". Without a dot the
// locale's current set is used. An unknown language returns null and leaves the stored name and
// letters as they were; a known one overwrites them, and the returned pointer holds until the next
// change.
const char* ZamLocale::normalize(const char* name) {
  if (name == nullptr) return nullptr;
  std::string text = name;
  std::size_t dot = text.find('.');
  std::string language = text.substr(0, dot);
  const Alias* alias = nullptr;
  for (const Alias& candidate : kAliases)
    if (language == candidate.windowsName) {
      alias = &candidate;
      break;
    }
  if (alias == nullptr) return nullptr;
  int charset = dot == std::string::npos ? charset_ : getCharset(text.substr(dot + 1).c_str());
  normalized_ = std::string(alias->languageTerritory) + "." + ZamGetCharsetEntry(charset)->name;
  letters_[0] = normalized_[0];
  letters_[1] = normalized_[1];
  // Index 2 is the underscore and is skipped.
  letters_[2] = normalized_[3];
  letters_[3] = normalized_[4];
  letters_[4] = '\0';
  return normalized_.c_str();
}

// Stores the name even when a later step fails, so a result of 0 does not mean that the old locale
// is still in force.
int ZamLocale::setLocale(const char* name, bool setRuntime, plat::LocaleCategory category) {
  if (name == nullptr) return 1;
  name_ = name;
  bool runtimeSet = !setRuntime || plat::setLocale(category, name_);
  set_ = true;
  // Has to come before normalize, which falls back on charset_ when the name has no dot.
  computeCharset();
  bool normalized = normalize(name) != nullptr;
  if (!normalized) normalized_.clear();
  return runtimeSet && normalized ? 1 : 0;
}

// Looks from the side of the locale's set: with 20 current, 20 gives 1, set 1 gives 2 and set 2
// gives 0. Equality and compatibility are tested before containment.
int ZamLocale::isCompatible(int number) const {
  const ZamCharsetEntry* own = ZamGetCharsetEntry(charset_);
  if (number == charset_ || inList(own->compatible, number)) return 1;
  if (inList(own->contains, number)) return 2;
  return 0;
}

// Remembers a single state and does not count: after several calls with true, the first call with
// false restores the locale. A call with false while nothing is switched does nothing.
void ZamSetCLocale(bool on) {
  static bool switched = false;
  static std::string remembered;
  if (on) {
    if (switched) return;
    remembered = plat::currentLocale(plat::LocaleCategory::All);
    plat::setLocale(plat::LocaleCategory::All, "C");
    switched = true;
  } else if (switched) {
    plat::setLocale(plat::LocaleCategory::All, remembered);
    switched = false;
  }
}
