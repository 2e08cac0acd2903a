/*
 * Composes the kernel's input text for one link. writeKernelInput reads the catalogue antennas
 * first, so a missing one ends the work before any text is composed; the numbered sections follow
 * in order, then the antenna blocks. All of it gathers in one InputText, and one KernelFieldCheck
 * shared by sections and blocks remembers the first value that does not fit. The caller's stream
 * receives the text only when every checked value fits. inputTooLongText serves a caller that
 * finds the text over its limit, and names the longest part the user can shorten.
 */
#include "model/KernelInputWriter.h"

#include "model/AntennaCatalogues.h"
#include "model/IR5Table.h"
#include "model/KernelField.h"
#include "model/Link.h"
#include "model/UitrAntenna.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>

// Written in the head and handed to each antenna block, so that both use the same code.
const char* const kSessionCode = "8FO8";

namespace {

// An integer right-aligned in width columns; a wider number is written whole.
std::string integer(long value, int width) {
  // Room for any 64-bit number at the small widths used here; 7 in width 2 gives " 7".
  char text[32];
  std::snprintf(text, sizeof text, "%*ld", width, value);
  return text;
}

// The text being composed, and the check of its numeric fields: nothing reaches the
// caller's stream unless every value fits its field.
class InputText {
 public:
  // Only a reference is kept: the check must outlive this object, and it is the one
  // writeKernelInput asks at the end.
  explicit InputText(KernelFieldCheck& fields) : fields_(fields) {}
  InputText& operator<<(const std::string& text) {
    out_ << text;
    return *this;
  }
  // Ends the line as the kernel expects; operator<< adds no line end, so a line can be built in
  // pieces.
  void line(const std::string& text) { out_ << text << kKernelLineEnd; }
  // A refused value comes back as asterisks and composing goes on; the refusal is acted on only
  // after the whole text is made.
  std::string field(const KernelField& field, double value) { return fields_(field, value); }
  // Lets an antenna write its block straight into the same buffer, behind the sections.
  std::ostream& stream() { return out_; }
  KernelFieldCheck& fields() { return fields_; }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
  KernelFieldCheck& fields_;
};

// A catalogue antenna that a station uses, read from its catalogue with every name it
// writes made one line.
struct StationAntenna {
  // Null when the antenna was not found or not needed; after a failed read, code tells why.
  std::unique_ptr<Antenna> antenna;
  int code = 0;
};

// Looks up the catalogue by the station's category, then the antenna by type and name. Either step
// can fail, and each failure leaves antenna null with a code other than 0.
StationAntenna readAntenna(const LinkStation& end) {
  StationAntenna found;
  const AntDB* catalogue = antennaCatalogueOf(end.antenna().category());
  if (catalogue == nullptr) {
    found.code = kAntDBNotFound;
    return found;
  }
  found.antenna = catalogue->getAntenna(end.antenna().type(), end.antenna().name(), found.code);
  if (found.antenna == nullptr) {
    // The catalogue may return no antenna and yet a code of 0; that becomes kAntDBNotFound, so the
    // message never shows a failure as 0.
    found.code = found.code != 0 ? found.code : kAntDBNotFound;
    return found;
  }
  // A line end inside a name would split its line, and the kernel would read every later line one
  // place too far.
  found.antenna->setType(oneLine(found.antenna->type().str()));
  found.antenna->setName(oneLine(found.antenna->name().str()));
  if (auto* uitr = dynamic_cast<UitrAntenna*>(found.antenna.get())) {
    for (int i = 0; i < uitr->paramCount(); ++i) {
      // A copy is changed, so it has to be put back with setParam.
      UitrParameter parameter = uitr->param(i);
      parameter.name = oneLine(parameter.name.str());
      uitr->setParam(i, parameter);
    }
  }
  return found;
}

// The loss method writes no antenna lines, and a constant gain is written as a plain number;
// neither needs the catalogue. This test must agree with the branches of writeAntennaLines.
bool needsAntennaBlock(const Link& link, const LinkStation& end) {
  return link.isSnrMethod() && end.constantGain() == 0;
}

// A category without a catalogue is shown as "aucun". Very long names are cut at the buffer's
// size.
std::string missingAntennaText(const LinkStation& end, int code) {
  const char* catalogue = antDBForCategory(end.antenna().category());
  char text[600];
  std::snprintf(text, sizeof text, "Antenne %s introuvable : type \"%s\", nom \"%s\", catalogue \"%s\" (code %d)",
                end.isTransmitter() ? "d'\xE9mission"
                                    : "de r\xE9"
                                      "ception",
                end.antenna().type().c_str(), end.antenna().name().c_str(), catalogue != nullptr ? catalogue : "aucun",
                code);
  return text;
}

void writeHead(InputText& text, const Link& link) {
  text.line("#10");
  text.line(kSessionCode);
  text.line("#11");
  // No result, error or trace file: everything comes back on standard output.
  text.line("");
  text.line("");
  text.line("");
  text.line("#12             Methode de calcul");
  // The loss method has no reliability choice, so its head ends here.
  if (!link.isSnrMethod()) {
    text.line("AF              m\xE9thode de calcul Affaiblissement");
    return;
  }
  text.line("SB              m\xE9thode de calcul Signal/Bruit");
  text.line(link.reliability() != 0 ? "F               avec calcul de fiabilit\xE9"
                                    : "0               sans calcul de fiabilit\xE9");
}

void writeConditions(InputText& text, const Link& link, const IR5Table& ir5Table) {
  text.line("#13             Conditions de transmission");
  // The name is free text and must stay on one line, or the values after it would move down.
  text.line(oneLine(link.name().str()));
  // July 1995 gives "1995  7": four columns, a blank, two columns. The words after the values are
  // labels for a human reader.
  text.line(text.field(kInputYearField, link.year()) + " " + text.field(kInputMonthField, link.month()) +
            "         P\xE9riode de r\xE9"
            "f\xE9rence");
  // A month without a record looks up 65535, written as is: the kernel reads the whole
  // token and answers with its own IR5 error, which tells the user the month has no index.
  const std::string ir5 = link.ir5() == kNoLinkIr5
                              ? kernelFieldText(kInputIr5Field, ir5Table.lookup(link.year(), link.month()))
                              : text.field(kInputIr5Field, link.ir5());
  text.line(ir5 + "              Indice solaire");
  text.line(text.field(kInputHourField, link.hour()) + "              Heure de pr\xE9vision (24=toutes les heures)");
  // The step line is written only for a forecast of all hours; a single hour goes straight on to
  // the probabilities.
  if (link.hour() == kAllHours) {
    text.line(" 4              Pas Luf Muf en minute");
  }
  text.line("07              Nombre de probalit\xE9s");
  text.line("30 40 50 60 70 80 90       Probabilites (%)");
  // One limit for the loss method, two lines for signal to noise: the required ratio, then the
  // bandwidth.
  if (!link.isSnrMethod()) {
    text.line(text.field(kInputMaxLossField, link.maxLoss()) +
              "              Affaiblissement maximal de propagation (dB)");
  } else {
    text.line(text.field(kInputRequiredSnrField, link.requiredSnr()) + "              Signal sur bruit requis (dB)");
    text.line(text.field(kInputBandwidthField, link.bandwidth()) + "           Largeur de bande (Hz)");
  }
  // Without ground wave the section ends here; conductivity and permittivity are written only
  // after "G".
  if (link.groundWave() == 0) {
    text.line("0                Sans onde de sol");
    return;
  }
  text.line("G                Avec onde de sol");
  text.line(text.field(kInputConductivityField, link.groundConductivity()) + " " +
            text.field(kInputPermittivityField, link.groundPermittivity()) +
            "      Conductivit\xE9 du sol (S/m) et Permitivit\xE9 du sol");
}

// The numbers come first in fixed columns, so the length of the station text cannot move them.
// Longitude -120.5 becomes "-120.50" and fills its 7 columns exactly.
void writePosition(InputText& text, const LinkStation& end) {
  text.line(text.field(kInputLatitudeField, end.station().latitude()) + " " +
            text.field(kInputLongitudeField, end.station().longitude()) + " " +
            oneLine(makeSortKey(end.station(), "\t").str()));
}

// Called for the signal-to-noise method only. A constant gain takes two lines and ends there; a
// catalogue antenna takes its type, an empty file name and its orientation.
void writeAntennaLines(InputText& text, const LinkStation& end) {
  if (end.constantGain() != 0) {
    text.line("C               Antenne \xE0 gain constant");
    text.line(text.field(kInputGainField, end.gain()) + "              Gain de l'antenne (dB)");
    return;
  }
  text.line(std::string(end.antenna().isMeasured() != 0 ? "M" : "U") +
            (end.isTransmitter() ? "               Type de l'antenne d'\xE9mission"
                                 : "               Type de l'antenne de r\xE9"
                                   "ception"));
  text.line("");  // no antenna file: its block follows the end tag
  // The first character tells whether an angle line follows: "0" for none, "A" for one.
  switch (end.orientation()) {
    case kTowardsNorth:
      text.line(
          "0N              Antenne orient\xE9"
          "e vers le nord g\xE9ographique");
      break;
    case kAlongLink:
      text.line(
          "0L              Antenne orient\xE9"
          "e dans la direction de la liaison");
      break;
    case kAngleFromNorth:
      text.line(
          "AN              Antenne orient\xE9"
          "e d'un angle alpha par rapport au nord "
          "g\xE9ographique");
      // Alpha is written in width 4 but may fill 5 columns: -45.5 fits as it is, while -120.5
      // needs 6 and refuses the whole text.
      text.line(text.field(kInputAlphaField, end.alpha()) + "            angle alpha (deg)");
      break;
    case kAngleFromLink:
      text.line(
          "AL              Antenne orient\xE9"
          "e d'un angle alpha par rapport \xE0 la "
          "direction de la liaison");
      text.line(text.field(kInputAlphaField, end.alpha()) + "            angle alpha (deg)");
      break;
    default:
      break;
  }
}

void writeTransmitter(InputText& text, const Link& link) {
  const LinkStation& end = link.transmitter();
  text.line("#14             Emetteur");
  writePosition(text, end);
  // Power enters only the signal-to-noise method; the minimum elevation below is written for both
  // methods.
  if (link.isSnrMethod()) {
    text.line(text.field(kInputPowerField, end.power()) + "        Puissance de l'emetteur (kW)");
  }
  text.line(text.field(kInputElevationField, end.minElevation()) +
            "            Angle d'\xE9l\xE9vation minimum \xE0 l'\xE9mission (deg)");
  if (link.isSnrMethod()) {
    writeAntennaLines(text, end);
  }
}

void writeReceiver(InputText& text, const Link& link) {
  static const char* const kNoise[] = {
      "A               Cat\xE9gorie de bruit \xE0 la r\xE9"
      "ception (Quartier des Affaires)",
      "B               Cat\xE9gorie de bruit \xE0 la r\xE9"
      "ception (Quartier r\xE9sidentiels)",
      "C               Cat\xE9gorie de bruit \xE0 la r\xE9"
      "ception (Zones rurales)",
      "D               Cat\xE9gorie de bruit \xE0 la r\xE9"
      "ception (Zones rurales calmes)"};
  const LinkStation& end = link.receiver();
  // The literal is cut after \xE9 because the next letter, c, is a hexadecimal digit and would be
  // taken into the escape.
  text.line(
      "#15             R\xE9"
      "cepteur");
  writePosition(text, end);
  // The range test guards the index into kNoise: category 0 writes the "A" line, 3 the "D" line.
  if (link.isSnrMethod() && end.noiseCategory() >= 0 && end.noiseCategory() <= 3) {
    text.line(kNoise[end.noiseCategory()]);
  }
  text.line(text.field(kInputElevationField, end.minElevation()) +
            "            Angle d'\xE9l\xE9vation minimum \xE0 la r\xE9"
            "ception (deg)");
  if (link.isSnrMethod()) {
    writeAntennaLines(text, end);
  }
}

void writeFrequencies(InputText& text, const Link& link) {
  text.line("#16             Fr\xE9quences");
  text.line(integer(link.frequencyCount(), 2) + "              Nombre de fr\xE9quences");
  // The kernel reads the next line as the end tag when there is no frequency.
  if (link.frequencyCount() > 0) {
    for (int i = 0; i < link.frequencyCount(); ++i) {
      // Each frequency takes 4 columns and a blank, all on one line: 7.1 and 14.2 give " 7.1 14.2
      // ".
      text << text.field(kInputFrequencyField, link.getFrequency(i)) << " ";
    }
    text.line("     Liste des fr\xE9quences (MHz)");
  }
  // Closes the sections; the antenna blocks come after this tag.
  text.line("#91");
}

// A part of the input text that the user's data make as long as they like.
struct InputPart {
  // Points to a string literal, so nothing has to be freed.
  const char* name;
  std::size_t length;
};

// The antenna's block as the kernel is given it; none when the station needs none or its
// antenna cannot be read.
std::size_t antennaBlockLength(const Link& link, const LinkStation& end) {
  // Reads the antenna again and writes its block to a scratch stream, just to measure it. The
  // local check keeps refusals away from the message: only the length counts here.
  if (!needsAntennaBlock(link, end)) return 0;
  const StationAntenna found = readAntenna(end);
  if (found.antenna == nullptr) return 0;
  std::ostringstream block;
  KernelFieldCheck fields;
  found.antenna->writeKernelBlock(block, end.isTransmitter() ? 1 : 0, kSessionCode, end.conductivity(),
                                  end.permittivity(), fields);
  return block.str().size();
}

}  // namespace

// Each CR or LF becomes one blank, so CR LF gives two and the length does not change. The name
// lengths counted in inputTooLongText therefore hold for the written text too.
std::string oneLine(const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

// Returns 0, the bit of the missing antenna, or kValueTooWide. error may be null and is set only
// on failure; out is untouched unless the result is 0.
int writeKernelInput(std::ostream& out, const Link& link, const IR5Table& ir5, std::string* error) {
  StationAntenna antennas[2];
  const LinkStation* ends[2] = {&link.transmitter(), &link.receiver()};
  const int missingBits[2] = {kMissingTransmitterAntenna, kMissingReceiverAntenna};
  for (int i = 0; i < 2; ++i) {
    // A skipped station keeps a null antenna, which the block loop below tests.
    if (!needsAntennaBlock(link, *ends[i])) continue;
    antennas[i] = readAntenna(*ends[i]);
    if (antennas[i].antenna == nullptr) {
      if (error != nullptr) *error = missingAntennaText(*ends[i], antennas[i].code);
      // The transmitter is tried first: when both antennas are missing, only its bit is returned
      // and only it is named.
      return missingBits[i];
    }
  }
  KernelFieldCheck fields;
  InputText text(fields);
  writeHead(text, link);
  writeConditions(text, link, ir5);
  writeTransmitter(text, link);
  writeReceiver(text, link);
  writeFrequencies(text, link);
  // Transmitter before receiver, with the conductivity and permittivity of the antenna's own
  // station.
  for (int i = 0; i < 2; ++i) {
    if (antennas[i].antenna != nullptr) {
      antennas[i].antenna->writeKernelBlock(text.stream(), i == 0 ? 1 : 0, kSessionCode, ends[i]->conductivity(),
                                            ends[i]->permittivity(), fields);
    }
  }
  // Asked only after the blocks, since their values go through the same check as those of the
  // sections.
  if (!fields.fits()) {
    if (error != nullptr) *error = fields.refusal();
    return kValueTooWide;
  }
  out << text.text();
  return 0;
}

// length and limit are only quoted in the message; neither is computed or compared here.
std::string inputTooLongText(const Link& link, std::size_t length, std::size_t limit) {
  const LinkStation& tx = link.transmitter();
  const LinkStation& rx = link.receiver();
  const InputPart parts[] = {
      {"le nom de la liaison", link.name().str().size()},
      {"le nom de la station d'\xE9mission", tx.station().name().str().size()},
      {"le pays de la station d'\xE9mission", tx.station().country().str().size()},
      {"le nom de la station de r\xE9"
       "ception",
       rx.station().name().str().size()},
      {"le pays de la station de r\xE9"
       "ception",
       rx.station().country().str().size()},
      {"la description de l'antenne d'\xE9mission", antennaBlockLength(link, tx)},
      {"la description de l'antenne de r\xE9"
       "ception",
       antennaBlockLength(link, rx)},
  };
  const InputPart* longest = parts;
  // Strictly longer, so the earlier part wins a tie: with lengths 40, 12, 6, 12, 6, 900 and 900
  // the transmitting antenna is named. If every part is empty, the link's name is.
  for (const InputPart& part : parts) {
    if (part.length > longest->length) longest = &part;
  }
  return "La description de la liaison est trop longue pour le calcul : elle compte " + std::to_string(length) +
         " caract\xE8res, le noyau en re\xE7oit " + std::to_string(limit) +
         " au plus.\nLe plus long de ses champs est " + longest->name + " (" + std::to_string(longest->length) +
         " caract\xE8res).";
}
