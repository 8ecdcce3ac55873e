/*
 * Turns the JSON descriptions of instruments, effects and songs into the structs used for
 * synthesis, and stops at the first problem it detects with an error that names the file and
 * field. Readers wrap each JSON value in a Node, pull out fields with their allowed ranges, and
 * finish with done(), which rejects fields that were never asked for. Instruments have to be
 * loaded first, because effects and songs look them up by name. Within a song the order is tracks,
 * sections, patterns, form: a pattern's text can only be parsed once the kind of track playing it
 * is known.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "synth.hpp"

namespace synth {

namespace {
using json = nlohmann::ordered_json;

// A view of one JSON value that knows where it came from, so every complaint can say
// "file: field: problem". Fields nobody asked for are typos and are reported by done().
class Node {
 public:
  Node(const json& j, std::string file, std::string path) : j_(&j), file_(std::move(file)), path_(std::move(path)) {}

  // Being noreturn, this may end a function that returns a value, as in readMode and readWave,
  // without a dummy return after it.
  [[noreturn]] void fail(const std::string& what) const {
    throw DataError(file_ + ": " + (path_.empty() ? std::string("top level") : path_) + ": " + what);
  }
  const json& raw() const { return *j_; }
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }

  bool isObject() const { return j_->is_object(); }
  bool isArray() const { return j_->is_array(); }
  bool isString() const { return j_->is_string(); }
  bool isNumber() const { return j_->is_number(); }

  // Used by the readers mainly as a type check, with the result ignored. It matters because has()
  // is false for a non-object, so optional fields would otherwise quietly take their defaults.
  Node object() const {
    if (!j_->is_object()) fail("must be an object");
    return *this;
  }
  bool has(const std::string& key) const { return j_->is_object() && j_->contains(key); }
  Node at(const std::string& key) const {
    if (!j_->is_object()) fail("must be an object");
    used_->insert(key);
    if (!j_->contains(key)) child(key).fail("is missing");
    return child(key);
  }
  // An absent key gives nullopt, but a key that is present with a null value still gives a Node,
  // which then fails the type check of whoever reads it.
  std::optional<Node> opt(const std::string& key) const {
    if (!has(key)) return std::nullopt;
    return at(key);
  }
  // The index becomes part of the path, so a fault in the third note is reported under notes[2].
  std::vector<Node> items() const {
    if (!j_->is_array()) fail("must be a list");
    std::vector<Node> out;
    for (size_t i = 0; i < j_->size(); ++i) out.emplace_back((*j_)[i], file_, path_ + "[" + std::to_string(i) + "]");
    return out;
  }
  // For objects whose keys are free names, such as tracks or drum lanes. Each key is marked as
  // used, so done() has nothing to object to here, and the order of the file is kept because json
  // is an ordered_json.
  std::vector<std::pair<std::string, Node>> members() const {
    if (!j_->is_object()) fail("must be an object");
    std::vector<std::pair<std::string, Node>> out;
    for (auto it = j_->begin(); it != j_->end(); ++it) {
      used_->insert(it.key());
      out.emplace_back(it.key(), child(it.key()));
    }
    return out;
  }
  double number() const {
    if (!j_->is_number()) fail("must be a number");
    return j_->get<double>();
  }
  std::string string() const {
    if (!j_->is_string()) fail("must be a text");
    return j_->get<std::string>();
  }
  bool boolean() const {
    if (!j_->is_boolean()) fail("must be true or false");
    return j_->get<bool>();
  }
  // The default is returned without a range check, so it may lie outside [lo, hi]; a value written
  // in the file may not. The overload without a default is for required fields.
  double num(const std::string& key, double def, double lo, double hi) const {
    if (!has(key)) return def;
    return at(key).numberIn(lo, hi);
  }
  double num(const std::string& key, double lo, double hi) const { return at(key).numberIn(lo, hi); }
  double numberIn(double lo, double hi) const {
    const double v = number();
    if (v < lo || v > hi) {
      std::ostringstream m;
      m << v << " is out of range [" << lo << ", " << hi << "]";
      fail(m.str());
    }
    return v;
  }
  std::string str(const std::string& key, const std::string& def) const { return has(key) ? at(key).string() : def; }
  std::string str(const std::string& key) const { return at(key).string(); }

  // Call this after the last field has been read: a key that is asked for later would still count
  // as unknown. Nested objects need their own call, since the check covers one level only.
  void done() const {
    if (!j_->is_object()) return;
    for (auto it = j_->begin(); it != j_->end(); ++it)
      if (!used_->count(it.key())) child(it.key()).fail("unknown field");
  }

 private:
  Node child(const std::string& key) const { return Node((*j_)[key], file_, path_.empty() ? key : path_ + "." + key); }
  // Points into the parsed document without owning it, so the json must outlive its Nodes. The
  // loaders keep it in a local variable until they return.
  const json* j_;
  std::string file_, path_;
  // Shared between copies of a Node, so a field read through one copy counts for the others. A new
  // child() starts with its own empty set, though, so reading through one at("x") and calling
  // done() on another would report the fields as unknown.
  std::shared_ptr<std::set<std::string>> used_ = std::make_shared<std::set<std::string>>();
};

// Hands the raw text back through the second argument as well. Opening in binary mode keeps the
// bytes unchanged, so the parser's byte offset matches the file on disk.
json parseFile(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    throw DataError(file.string() + ": line " + std::to_string(line) + ", column " + std::to_string(col) +
                    ": not valid JSON");
  }
}

// Omitted fields keep the defaults of the Envelope struct. They are not inherited from another
// envelope, so a voice that gives only its attack does not pick up the rest from its instrument.
Envelope readEnvelope(const Node& n) {
  n.object();
  Envelope e;
  e.attack = n.num("attack", e.attack, 0.0, 10.0);
  e.hold = n.num("hold", e.hold, 0.0, 10.0);
  e.decay = n.num("decay", e.decay, 0.0, 30.0);
  e.sustain = n.num("sustain", e.sustain, 0.0, 1.0);
  e.release = n.num("release", e.release, 0.0, 30.0);
  e.curve = n.num("curve", e.curve, 0.0, 20.0);
  n.done();
  return e;
}

FilterMode readMode(const Node& n) {
  const std::string m = n.string();
  if (m == "lowpass") return FilterMode::LowPass;
  if (m == "highpass") return FilterMode::HighPass;
  if (m == "bandpass") return FilterMode::BandPass;
  n.fail("\"" + m + "\" is not a filter mode (lowpass, highpass, bandpass)");
}

// Once a filter is given, its cutoff is required; the other fields have defaults. With envOctaves
// left at 0 an envelope may still be given and is still checked.
FilterSettings readFilter(const Node& n) {
  n.object();
  FilterSettings f;
  if (auto m = n.opt("mode")) f.mode = readMode(*m);
  f.cutoff = n.num("cutoff", 20.0, 22000.0);
  f.q = n.num("q", f.q, 0.3, 30.0);
  f.envOctaves = n.num("envOctaves", 0.0, -10.0, 10.0);
  if (auto e = n.opt("env")) f.env = readEnvelope(*e);
  f.keyTrack = n.num("keyTrack", 0.0, -2.0, 2.0);
  f.velocityOctaves = n.num("velocityOctaves", 0.0, -5.0, 5.0);
  n.done();
  return f;
}

Wave readWave(const Node& n) {
  const std::string w = n.string();
  if (w == "sine") return Wave::Sine;
  if (w == "triangle") return Wave::Triangle;
  if (w == "saw") return Wave::Saw;
  if (w == "square") return Wave::Square;
  if (w == "noise") return Wave::Noise;
  n.fail("\"" + w + "\" is not a wave (sine, triangle, saw, square, noise)");
}

// A number is a frequency in hertz and a text is a note name. The range 1 to 20000 applies to
// numbers only; names are limited by their octave instead, so "C-1", about 8.18 Hz, is accepted.
// The bare exception from noteToHz is turned into a DataError carrying the field's path.
double readPitch(const Node& n) {
  if (n.isNumber()) return n.numberIn(1.0, 20000.0);
  try {
    return noteToHz(n.string());
  } catch (const std::invalid_argument& e) {
    n.fail(e.what());
  }
}

// The optional blocks are all or nothing in their required parts: a sweep has to state from and
// time, and an fm block has to state ratio and index, while their other fields have defaults.
Voice readVoice(const Node& n) {
  n.object();
  Voice v;
  v.wave = readWave(n.at("wave"));
  v.level = n.num("level", 1.0, 0.0, 10.0);
  v.semitones = n.num("semitones", 0.0, -48.0, 48.0);
  v.cents = n.num("cents", 0.0, -1200.0, 1200.0);
  v.pan = n.num("pan", 0.0, -1.0, 1.0);
  v.pulseWidth = n.num("pulseWidth", 0.5, 0.05, 0.95);
  v.delay = n.num("delay", 0.0, 0.0, 2.0);
  v.fadeAbove = n.num("fadeAbove", 0.0, 0.0, 22000.0);
  if (auto f = n.opt("fixed")) v.fixedHz = readPitch(*f);
  if (auto r = n.opt("randomPhase")) v.randomPhase = r->boolean();
  if (auto s = n.opt("sweep")) {
    s->object();
    v.sweep.from = s->num("from", -96.0, 96.0);
    v.sweep.time = s->num("time", 0.0005, 10.0);
    v.sweep.curve = s->num("curve", 4.0, 0.0, 20.0);
    s->done();
  }
  if (auto f = n.opt("fm")) {
    f->object();
    // Relies on the wave having been read above; moving this block before that line would test the
    // struct's default wave.
    if (v.wave != Wave::Sine) f->fail("needs \"wave\": \"sine\"");
    v.fm.ratio = f->num("ratio", 0.01, 32.0);
    v.fm.index = f->num("index", 0.0, 50.0);
    v.fm.decay = f->num("decay", 0.0, 0.0, 30.0);
    v.fm.floor = f->num("floor", 0.0, 0.0, 50.0);
    v.fm.fadeAbove = f->num("fadeAbove", 0.0, 0.0, 22000.0);
    f->done();
  }
  if (auto a = n.opt("amp")) v.amp = readEnvelope(*a);
  if (auto f = n.opt("filter")) v.filter = readFilter(*f);
  n.done();
  return v;
}

Instrument readInstrument(const std::string& name, const Node& n) {
  n.object();
  Instrument ins;
  ins.name = name;
  // The text is not stored. Asking for it marks the field as known, so done() accepts it, and
  // makes sure that it is a text.
  n.str("about", "");
  for (const Node& v : n.at("voices").items()) ins.voices.push_back(readVoice(v));
  if (ins.voices.empty()) n.at("voices").fail("needs at least one voice");
  ins.amp = readEnvelope(n.at("amp"));
  if (auto f = n.opt("filter")) ins.filter = readFilter(*f);
  ins.highPass = n.num("highPass", 0.0, 0.0, 10000.0);
  if (auto v = n.opt("vibrato")) {
    v->object();
    ins.vibrato.rate = v->num("rate", 5.0, 0.1, 20.0);
    ins.vibrato.cents = v->num("cents", 0.0, 200.0);
    ins.vibrato.delay = v->num("delay", 0.0, 0.0, 5.0);
    ins.vibrato.fade = v->num("fade", 0.2, 0.0, 5.0);
    v->done();
  }
  ins.drive = n.num("drive", 0.0, 0.0, 10.0);
  ins.gain = fromDb(n.num("gain", 0.0, -60.0, 24.0));
  n.done();
  return ins;
}

// The reference points into the caller's map, so it lasts only as long as that entry. The callers
// here copy just the name out of it.
const Instrument& needInstrument(const Node& n, const std::map<std::string, Instrument>& instruments) {
  const std::string name = n.string();
  auto it = instruments.find(name);
  if (it == instruments.end()) n.fail("no instrument named \"" + name + "\"");
  return it->second;
}

// Points must come in order of position, but equal positions are allowed: [0.5, 1] followed by
// [0.5, 0] passes and describes a jump. An empty list gives a curve without points.
Curve readCurve(const Node& n) {
  Curve c;
  for (const Node& p : n.items()) {
    auto xy = p.items();
    if (xy.size() != 2) p.fail("must be a pair [position 0..1, value]");
    c.points.emplace_back(xy[0].numberIn(0.0, 1.0), xy[1].numberIn(0.0, 100.0));
    if (c.points.size() > 1 && c.points.back().first < c.points[c.points.size() - 2].first)
      p.fail("positions must not go backwards");
  }
  return c;
}

// A single number becomes a range of no width: 0.8 gives {0.8, 0.8}. In a pair, both ends are
// checked against the same limits.
std::pair<double, double> readRange(const Node& n, double lo, double hi) {
  if (n.isNumber()) {
    const double v = n.numberIn(lo, hi);
    return {v, v};
  }
  auto r = n.items();
  if (r.size() != 2) n.fail("must be a number or a pair [low, high]");
  return {r[0].numberIn(lo, hi), r[1].numberIn(lo, hi)};
}

// The send argument works both ways: its value on entry is the default and is replaced only when
// the field is present.
ReverbSettings readReverb(const Node& n, double& send) {
  n.object();
  ReverbSettings r;
  r.decay = n.num("decay", r.decay, 0.05, 20.0);
  r.damp = n.num("damp", r.damp, 200.0, 20000.0);
  r.predelay = n.num("predelay", r.predelay, 0.0, 0.5);
  r.size = n.num("size", r.size, 0.1, 4.0);
  r.lowCut = n.num("lowCut", r.lowCut, 10.0, 2000.0);
  send = n.num("send", send, 0.0, 4.0);
  n.done();
  return r;
}

// The pointer chooses between two forms. With beats set, as for songs, the echo time is read in
// beats and a "time" field is rejected as unknown; with a null pointer, as for effects, "time" in
// seconds is required and "beats" is rejected. Like the reverb's, the send keeps its value on
// entry when the field is absent.
DelaySettings readDelay(const Node& n, double& send, double* beats) {
  n.object();
  DelaySettings d;
  if (beats)
    *beats = n.num("beats", *beats, 0.0625, 8.0);
  else
    d.time = n.num("time", 0.005, 4.0);
  d.feedback = n.num("feedback", d.feedback, 0.0, 0.95);
  d.damp = n.num("damp", d.damp, 200.0, 20000.0);
  if (auto p = n.opt("pingPong")) d.pingPong = p->boolean();
  send = n.num("send", send, 0.0, 4.0);
  n.done();
  return d;
}

// Takes the note by value and returns it, so a note without a bend comes back as it was. A bend
// has to state both its semitones and its time; its start defaults to 0.
Note readNoteTiming(const Node& n, Note note) {
  if (auto b = n.opt("bend")) {
    b->object();
    note.bend = b->num("semitones", -24.0, 24.0);
    note.bendStart = b->num("start", 0.0, 0.0, 30.0);
    note.bendTime = b->num("time", 0.001, 30.0);
    b->done();
  }
  return note;
}
}  // namespace

// Octaves change at C, so B3 is 59 and C4 is 60. "Bb3" takes 11 for B, loses 1 for the flat, and
// gives 12 * (3 + 1) + 10 = 58. The accidental is added after the octave is chosen and is not
// wrapped, so "Cb4" is 59, the same key as B3.
int noteToMidi(const std::string& name) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) throw std::invalid_argument("\"" + name + "\" is not a note (like C4, F#5, Bb3)");
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw std::invalid_argument("\"" + name + "\" is not a note (like C4, F#5, Bb3)");
  int pc = base[letter - 'A'];
  size_t i = 1;
  // The first letter may be in either case, but a flat must be a small b. As the letter is taken
  // first, "bb3" means B flat and "b3" means B.
  if (name[i] == '#') {
    ++pc;
    ++i;
  } else if (name[i] == 'b') {
    --pc;
    ++i;
  }
  const std::string oct = name.substr(i);
  if (oct.empty() || !std::all_of(oct.begin(), oct.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-'; }))
    throw std::invalid_argument("\"" + name + "\" is not a note (like C4, F#5, Bb3)");
  int octave = 0;
  // std::stoi throws on a lone "-" and on a number too large for an int; both become the same
  // complaint as other malformed names.
  try {
    octave = std::stoi(oct);
  } catch (...) {
    throw std::invalid_argument("\"" + name + "\" is not a note (like C4, F#5, Bb3)");
  }
  if (octave < -1 || octave > 9) throw std::invalid_argument("\"" + name + "\" is outside the octaves -1 to 9");
  return 12 * (octave + 1) + pc;
}

// Anchored at A4, number 69, which is 440 Hz; every 12 semitones double the frequency. C4 is 60,
// so it comes out as 440 * 2^(-9/12), about 261.63 Hz.
double noteToHz(const std::string& name) { return 440.0 * std::pow(2.0, (noteToMidi(name) - 69) / 12.0); }

// Tones are semitones above the root, while root and bass are pitch classes from 0 to 11 with C as
// 0. "F/A" gives root 5, tones 0 4 7 and bass 9. Unlike in noteToMidi, the letter must be a
// capital, which keeps the "m" of a minor chord apart from note names.
Chord parseChord(const std::string& symbol) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};
  auto bad = [&]() { return std::invalid_argument("\"" + symbol + "\" is not a chord (like C, Am, F/A, G7, Dm7, Csus4, Fmaj7, Cadd9)"); };
  auto pitchClass = [&](const std::string& s, size_t& i) {
    if (i >= s.size() || s[i] < 'A' || s[i] > 'G') throw bad();
    int pc = base[s[i] - 'A'];
    ++i;
    if (i < s.size() && s[i] == '#') {
      ++pc;
      ++i;
    } else if (i < s.size() && s[i] == 'b') {
      --pc;
      ++i;
    }
    // Wraps the accidentals that cross the octave: Cb is -1 and becomes 11, B# is 12 and becomes
    // 0.
    return (pc + 12) % 12;
  };
  Chord c;
  std::string main = symbol, slash;
  if (auto p = symbol.find('/'); p != std::string::npos) {
    main = symbol.substr(0, p);
    slash = symbol.substr(p + 1);
  }
  size_t i = 0;
  c.root = pitchClass(main, i);
  const std::string q = main.substr(i);
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},
      {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}}, {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},
      {"7sus4", {0, 5, 7, 10}}, {"9", {0, 4, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}}};
  // The rest of the symbol must match a key exactly, including the empty key for a plain major
  // chord. Each list needs at least three entries, with the fifth in third place, because the next
  // lines read positions 1 and 2. In the sus chords the second or fourth therefore stands in as
  // the third.
  auto it = qualities.find(q);
  if (it == qualities.end()) throw bad();
  c.tones = it->second;
  c.third = c.tones[1];
  c.fifth = c.tones[2];
  // Only 10 and 11 count as a seventh. The 9 of a sixth chord and the 14 of a ninth do not, and
  // leave the field at its default.
  for (int t : c.tones)
    if (t == 10 || t == 11) c.seventh = t;
  c.bass = c.root;
  if (!slash.empty()) {
    size_t j = 0;
    c.bass = pitchClass(slash, j);
    // Refuses text after the bass note, so "F/Am" is an error and not F over A.
    if (j != slash.size()) throw bad();
  }
  return c;
}

std::map<std::string, Instrument> loadInstruments(const std::filesystem::path& file) {
  std::string text;
  const json j = parseFile(file, text);
  Node root(j, file.string(), "");
  std::map<std::string, Instrument> out;
  for (const auto& [name, n] : root.members()) out.emplace(name, readInstrument(name, n));
  return out;
}

// Effects keep their order in the file, and that order also feeds the default seeds of their
// notes. The instruments are used to check names; an effect stores the name, not the instrument.
std::vector<Effect> loadEffects(const std::filesystem::path& file, const std::map<std::string, Instrument>& instruments) {
  std::string text;
  const json j = parseFile(file, text);
  Node root(j, file.string(), "");
  std::vector<Effect> out;
  for (const auto& [name, n] : root.members()) {
    n.object();
    Effect e;
    e.name = name;
    e.repeat = n.num("repeat", 0.0, 10.0);
    e.why = n.str("why");
    // An empty text is refused as well, so the reason for the repeat interval cannot be skipped by
    // leaving the quotes blank.
    if (e.why.empty()) n.at("why").fail("must say why the interval is what it is");
    e.channels = static_cast<int>(n.num("channels", 1, 1, 2));
    if (e.channels != 1 && e.channels != 2) n.at("channels").fail("must be 1 or 2");
    e.peakDb = n.num("peak", -3.0, -30.0, -1.0);
    e.limitDb = n.num("limit", 0.0, 0.0, 12.0);
    e.highPass = n.num("highPass", 0.0, 0.0, 2000.0);
    n.str("about", "");
    if (auto r = n.opt("reverb")) e.reverb = readReverb(*r, e.reverbSend);
    if (auto d = n.opt("delay")) e.delay = readDelay(*d, e.delaySend, nullptr);
    const std::string defaultInstrument = n.str("instrument", "");
    if (auto notes = n.opt("notes")) {
      for (const Node& nn : notes->items()) {
        nn.object();
        EffectNote en;
        // A note's own instrument wins over the effect's. The shared one is looked up again
        // through its node for each note, so a wrong name is reported at the effect's field and
        // not at the note.
        if (nn.has("instrument") || defaultInstrument.empty())
          en.instrument = needInstrument(nn.at("instrument"), instruments).name;
        else
          en.instrument = needInstrument(n.at("instrument"), instruments).name;
        en.note.time = nn.num("at", 0.0, 0.0, 30.0);
        en.note.freq = readPitch(nn.at("pitch"));
        en.note.gate = nn.num("length", 0.001, 30.0);
        en.note.velocity = nn.num("velocity", 1.0, 0.0, 2.0);
        en.note.pan = nn.num("pan", 0.0, -1.0, 1.0);
        // Without a seed, a note gets one from its place: the first note of the third effect gets
        // 2 * 131 + 0 + 1 = 263. The result is repeatable, but inserting an effect earlier in the
        // file changes the default seeds of those after it. The upper limit of 4e9 keeps the value
        // within 32 bits.
        en.note.seed = static_cast<uint32_t>(nn.num("seed", static_cast<double>(out.size() * 131 + e.notes.size() + 1), 0, 4e9));
        en.note = readNoteTiming(nn, en.note);
        nn.done();
        e.notes.push_back(en);
      }
    }
    if (auto sc = n.opt("scatter")) {
      for (const Node& sn : sc->items()) {
        sn.object();
        Scatter s;
        s.instrument = needInstrument(sn.at("instrument"), instruments).name;
        s.count = static_cast<int>(sn.num("count", 1, 5000));
        s.start = sn.num("start", 0.0, 0.0, 30.0);
        // The start serves as the lower limit, so it must be read first; an end before the start
        // is then reported as out of range.
        s.end = sn.num("end", s.start, 30.0);
        for (const Node& p : sn.at("pitches").items()) s.pitches.push_back(readPitch(p));
        if (s.pitches.empty()) sn.at("pitches").fail("needs at least one pitch");
        s.length = sn.num("length", 0.001, 10.0);
        if (auto v = sn.opt("velocity")) std::tie(s.velocityMin, s.velocityMax) = readRange(*v, 0.0, 2.0);
        if (auto p = sn.opt("pan")) std::tie(s.panMin, s.panMax) = readRange(*p, -1.0, 1.0);
        if (auto d = sn.opt("density")) s.density = readCurve(*d);
        if (auto l = sn.opt("level")) s.level = readCurve(*l);
        s.seed = static_cast<uint32_t>(sn.num("seed", 1, 0, 4e9));
        sn.done();
        e.scatters.push_back(s);
      }
    }
    // Empty lists count the same as absent ones, so an effect that would play nothing is refused.
    if (e.notes.empty() && e.scatters.empty()) n.fail("has neither \"notes\" nor \"scatter\"");
    n.done();
    out.push_back(std::move(e));
  }
  return out;
}

namespace {
// One token of a pattern. Melodic: "." rest, "-" hold, "C5", "C5,E5"; chord-relative: degrees
// 1 2 3 4 5 6 7 8 9 10 12 or "b" (bass), with "+"/"-" for octaves, "C" for the whole chord.
// A trailing "^" is an accent, "_" a soft note.
Step parseToken(std::string tok, bool chordRelative, const Node& where) {
  // A fresh Step stands for a rest. Otherwise the token loses its accent first and is then split
  // at commas: "C5,E5^" becomes a Notes step with 72 and 76 at velocity 1.0, so one accent covers
  // the whole token.
  Step st;
  if (tok == ".") return st;
  if (tok == "-") {
    st.kind = Step::Hold;
    return st;
  }
  st.velocity = 0.8;
  // The mark has to be the very last character, after any octave signs: "5+^" is an accented fifth
  // degree one octave up.
  if (tok.back() == '^') {
    st.velocity = 1.0;
    tok.pop_back();
  } else if (tok.back() == '_') {
    st.velocity = 0.55;
    tok.pop_back();
  }
  if (tok.empty()) where.fail("empty note in \"" + tok + "\"");
  if (chordRelative) {
    // Must be exactly "C" once the accent is gone; "C+" falls through to the degrees and is
    // refused there.
    if (tok == "C") {
      st.kind = Step::ChordAll;
      return st;
    }
    st.kind = Step::Degrees;
    std::stringstream parts(tok);
    std::string p;
    while (std::getline(parts, p, ',')) {
      int oct = 0;
      // Signs are counted from the end, so "5--" is degree 5 two octaves down. A token that is
      // just "-" never gets here, as it was taken as a hold above.
      while (!p.empty() && (p.back() == '+' || p.back() == '-')) {
        oct += p.back() == '+' ? 1 : -1;
        p.pop_back();
      }
      // The value -1 stands for unreadable text. It is not in the set below, so such text meets
      // the same error as a degree that is not allowed, like 11. The bass is stored as degree 0.
      int deg = -1;
      if (p == "b") {
        deg = 0;
      } else if (!p.empty() && std::all_of(p.begin(), p.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        deg = std::stoi(p);
      }
      static const std::set<int> ok = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
      if (!ok.count(deg)) where.fail("\"" + tok + "\" is not a chord degree (1-10, 12, b, C)");
      st.degrees.emplace_back(deg, oct);
    }
    return st;
  }
  st.kind = Step::Notes;
  std::stringstream parts(tok);
  std::string p;
  while (std::getline(parts, p, ',')) {
    try {
      st.midi.push_back(noteToMidi(p));
    } catch (const std::invalid_argument& e) {
      where.fail(e.what());
    }
  }
  return st;
}

// A bar line is dropped only when it stands alone between spaces; in "C5|D5" it stays part of one
// token. It is there for the reader's eye and has no effect on timing.
std::vector<std::string> tokens(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string t;
  while (ss >> t)
    if (t != "|") out.push_back(t);
  return out;
}
}  // namespace

Song loadSong(const std::filesystem::path& file, const std::map<std::string, Instrument>& instruments) {
  std::string text;
  const json j = parseFile(file, text);
  Node n(j, file.string(), "");
  n.object();
  Song s;
  // The song is named after its file, without the extension, so renaming the file renames the
  // song.
  s.name = file.stem().string();
  n.str("about", "");
  s.tempo = n.num("tempo", 40.0, 240.0);
  s.beatsPerBar = static_cast<int>(n.num("beatsPerBar", 4, 2, 12));
  s.stepsPerBeat = static_cast<int>(n.num("stepsPerBeat", 4, 1, 8));
  s.swing = n.num("swing", 0.0, 0.0, 0.5);
  if (auto h = n.opt("humanize")) {
    h->object();
    s.humanizeTime = h->num("time", 0.0, 0.0, 0.05);
    s.humanizeVelocity = h->num("velocity", 0.0, 0.0, 0.5);
    s.seed = static_cast<uint32_t>(h->num("seed", 1, 0, 4e9));
    h->done();
  }
  // In a song each track has its own send amounts. The effect readers still accept a "send" field
  // in a song's reverb or delay, but its value ends up here and is dropped.
  double unusedSend = 0;
  if (auto r = n.opt("reverb")) s.reverb = readReverb(*r, unusedSend);
  if (auto d = n.opt("delay")) s.delay = readDelay(*d, unusedSend, &s.delayBeats);
  if (auto l = n.opt("loudness")) {
    l->object();
    s.rmsDb = l->num("rms", -40.0, -8.0);
    s.ceilingDb = l->num("ceiling", -3.0, -20.0, -1.0);
    l->done();
  }
  // The unit for pattern lengths: 4 beats of 4 steps make bars of 16 steps, and 3 beats of 4 make
  // 12.
  const int barSteps = s.beatsPerBar * s.stepsPerBeat;

  for (const auto& [name, t] : n.at("tracks").members()) {
    t.object();
    Track tr;
    tr.name = name;
    tr.gain = fromDb(t.num("gain", 0.0, -60.0, 24.0));
    tr.pan = t.num("pan", 0.0, -1.0, 1.0);
    tr.reverbSend = t.num("reverb", 0.0, 0.0, 4.0);
    tr.delaySend = t.num("delay", 0.0, 0.0, 4.0);
    tr.gate = t.num("gate", 0.9, 0.05, 4.0);
    tr.spread = t.num("spread", 0.0, 0.0, 1.0);
    // The presence of "drums" alone makes a drum track. Its instruments belong to the lanes, so
    // "instrument", "chords", "octave" or "center" on such a track stay unread and t.done()
    // rejects them.
    if (auto d = t.opt("drums")) {
      tr.kind = Track::Drums;
      for (const auto& [laneName, ln] : d->members()) {
        ln.object();
        DrumLane lane;
        lane.instrument = needInstrument(ln.at("instrument"), instruments).name;
        // A lane without a pitch plays at middle C.
        lane.freq = ln.has("pitch") ? readPitch(ln.at("pitch")) : 261.63;
        lane.gain = fromDb(ln.num("gain", 0.0, -60.0, 24.0));
        lane.pan = ln.num("pan", 0.0, -1.0, 1.0);
        lane.length = ln.num("length", 0.1, 0.001, 10.0);
        ln.done();
        tr.lanes.emplace(laneName, lane);
      }
    } else {
      tr.instrument = needInstrument(t.at("instrument"), instruments).name;
      // Writing "chords": false is allowed and leaves the kind at its default, the same as leaving
      // the field out.
      if (auto c = t.opt("chords"); c && c->boolean()) tr.kind = Track::ChordRelative;
      tr.octave = static_cast<int>(t.num("octave", 3, 0, 8));
      if (auto c = t.opt("center")) {
        try {
          tr.center = noteToMidi(c->string());
        } catch (const std::invalid_argument& e) {
          c->fail(e.what());
        }
      }
    }
    t.done();
    s.tracks.push_back(tr);
  }

  // Patterns are parsed per track kind, so first note which tracks use which pattern.
  std::map<std::string, std::vector<const Track*>> patternTracks;
  Node sectionsNode = n.at("sections");
  for (const auto& [secName, sn] : sectionsNode.members()) {
    sn.object();
    Section sec;
    sec.name = secName;
    sec.bars = static_cast<int>(sn.num("bars", 1, 256));
    const auto chordTokens = tokens(sn.str("chords", "C"));
    // A hold needs a chord before it. A section without the field gets a single "C" and passes.
    if (chordTokens.empty() || chordTokens.front() == "-") sn.at("chords").fail("must start with a chord");
    for (size_t k = 0; k < chordTokens.size(); ++k) {
      if (chordTokens[k] == "-") continue;
      try {
        // The chords share the section evenly, whatever the bar lines suggest. Over 4 bars, "Am -
        // F G" puts Am at bar 0, F at 2 and G at 3; the "-" takes up a slot without adding an
        // entry. Over 1 bar, "C G" puts G at 0.5.
        sec.chords.emplace_back(static_cast<double>(k) * sec.bars / chordTokens.size(), parseChord(chordTokens[k]));
      } catch (const std::invalid_argument& e) {
        sn.at("chords").fail(e.what());
      }
    }
    for (const auto& [trackName, pl] : sn.at("play").members()) {
      auto tr = std::find_if(s.tracks.begin(), s.tracks.end(), [&](const Track& t) { return t.name == trackName; });
      if (tr == s.tracks.end()) pl.fail("no track named \"" + trackName + "\"");
      std::vector<std::string> names;
      if (pl.isString()) {
        names.push_back(pl.string());
      } else {
        for (const Node& p : pl.items()) names.push_back(p.string());
      }
      if (names.empty()) pl.fail("needs at least one pattern");
      for (size_t k = 0; k < names.size(); ++k) {
        // Picks the node to blame: the text itself, or entry k when a list of patterns was given.
        const Node where = pl.isString() ? pl : pl.items()[k];
        if (!n.at("patterns").has(names[k])) where.fail("no pattern named \"" + names[k] + "\"");
        auto& users = patternTracks[names[k]];
        // A pattern is parsed once, by the rules of its first user's kind, so tracks of different
        // kinds cannot share it. Comparing with the first user is enough, as the later ones were
        // compared with it too.
        if (!users.empty() && users.front()->kind != tr->kind)
          where.fail("pattern \"" + names[k] + "\" is used by tracks of different kinds");
        // Keeps a pointer into s.tracks. The vector must not grow or be reordered from the track
        // loop until the patterns are parsed, or these pointers would dangle.
        users.push_back(&*tr);
      }
      sec.play.emplace(trackName, names);
    }
    sn.done();
    s.sections.emplace(secName, sec);
  }

  for (const auto& [name, pn] : n.at("patterns").members()) {
    Pattern p;
    p.name = name;
    auto use = patternTracks.find(name);
    // Patterns that no section plays are still parsed and checked. With no track to set the kind,
    // their text is read as melodic notes, so chord degrees such as "1" are refused until a
    // chord-relative track plays the pattern.
    const std::vector<const Track*> users = use == patternTracks.end() ? std::vector<const Track*>{} : use->second;
    const Track* tr = users.empty() ? nullptr : users.front();
    if (pn.isObject()) {
      if (tr && tr->kind != Track::Drums) pn.fail("is a drum pattern but plays on track \"" + tr->name + "\"");
      size_t len = 0;
      for (const auto& [lane, ln] : pn.members()) {
        // Each track that plays the pattern must have the lane, not just the first one, because
        // tracks of the same kind can have different drums.
        for (const Track* u : users)
          if (!u->lanes.count(lane)) ln.fail("track \"" + u->name + "\" has no drum \"" + lane + "\"");
        std::vector<Step> hits;
        for (char c : ln.string()) {
          // Here each character is a step, unlike the space-separated tokens of note patterns.
          // Spaces and bar lines take no time and may be placed freely.
          if (c == ' ' || c == '|') continue;
          Step st;
          if (c == 'x' || c == 'X' || c == 'o') {
            st.kind = Step::Hit;
            st.velocity = c == 'X' ? 1.0 : c == 'x' ? 0.8 : 0.45;
          } else if (c != '.') {
            ln.fail(std::string("'") + c + "' is not a drum hit (x, X, o, .)");
          }
          hits.push_back(st);
        }
        // With 16 steps to the bar, 16 or 32 pass while 20 is refused. The empty case needs its
        // own test, since 0 % 16 is 0.
        if (hits.empty() || hits.size() % barSteps != 0)
          ln.fail(std::to_string(hits.size()) + " steps is not a whole number of bars of " + std::to_string(barSteps));
        // The length is still 0 for the first lane, which sets the measure for the lanes after it.
        if (len && hits.size() != len) ln.fail("differs in length from the other drums of the pattern");
        len = hits.size();
        p.lanes.emplace(lane, std::move(hits));
      }
    } else {
      if (tr && tr->kind == Track::Drums) pn.fail("is a note pattern but plays on drum track \"" + tr->name + "\"");
      const bool rel = tr && tr->kind == Track::ChordRelative;
      for (const std::string& tok : tokens(pn.string())) p.steps.push_back(parseToken(tok, rel, pn));
      if (p.steps.empty() || p.steps.size() % barSteps != 0)
        pn.fail(std::to_string(p.steps.size()) + " steps is not a whole number of bars of " + std::to_string(barSteps));
    }
    s.patterns.emplace(name, std::move(p));
  }

  // The form lists section names in order and may repeat them. It is checked last, when the
  // sections are known.
  for (const Node& f : n.at("form").items()) {
    const std::string name = f.string();
    if (!s.sections.count(name)) f.fail("no section named \"" + name + "\"");
    s.form.push_back(name);
  }
  if (s.form.empty()) n.at("form").fail("needs at least one section");
  // Has to stay at the end: tracks, sections, patterns and form are only marked as used by the
  // at() calls above.
  n.done();
  return s;
}

Library loadLibrary(const std::filesystem::path& dataDir) {
  Library lib;
  lib.instruments = loadInstruments(dataDir / "instruments.json");
  lib.effects = loadEffects(dataDir / "effects.json", lib.instruments);
  std::vector<std::filesystem::path> songs;
  const auto musicDir = dataDir / "music";
  // A missing music directory is no error; the library then simply has no songs.
  if (std::filesystem::is_directory(musicDir))
    for (const auto& entry : std::filesystem::directory_iterator(musicDir))
      if (entry.path().extension() == ".json") songs.push_back(entry.path());
  // Directory iteration has no fixed order, so sorting by path makes the song order the same on
  // each run.
  std::sort(songs.begin(), songs.end());
  for (const auto& p : songs) lib.songs.push_back(loadSong(p, lib.instruments));
  return lib;
}

}  // namespace synth
