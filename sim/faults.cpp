/*
 * Keeps the faults a test has armed and uses them up as answers are made. decide merges every rule
 * that fits one answer into a single FaultDecision, while the take methods each hand out at most
 * one entry from their own list or counter. The public methods lock m_mutex; consume and take do
 * not, and rely on their caller holding it. A count of kAlways is never used up and lasts until
 * clear.
 */
#include "sim/faults.h"

#include <algorithm>

namespace qx::sim {

// Zero means used up, a positive count goes down by one, and a negative one (kAlways) applies
// without changing.
bool Faults::consume(int& remaining) {
  if (remaining == 0) return false;
  if (remaining > 0) --remaining;
  return true;
}

// Serves the list in the order it was armed: with A twice and then B once, the calls give A, A, B
// and then nothing. An entry armed with zero times is thrown away unserved, and a kAlways entry at
// the front holds back those behind it until clear.
template <typename T>
std::optional<T> Faults::take(std::vector<Counted<T>>& list) {
  while (!list.empty()) {
    if (consume(list.front().remaining)) {
      T value = list.front().value;
      if (list.front().remaining == 0) list.erase(list.begin());
      return value;
    }
    list.erase(list.begin());
  }
  return std::nullopt;
}

void Faults::nak(int frames) {
  std::lock_guard lock(m_mutex);
  // Replaces the count left from an earlier call instead of adding to it, so nak(0) disarms the
  // fault.
  m_naks = frames;
}

void Faults::silence(Step step, int times, std::uint8_t kind) {
  std::lock_guard lock(m_mutex);
  m_rules.push_back({Kind::Silence, step, kind, times});
}

void Faults::delay(Step step, SimDuration by, int times, std::uint8_t kind) {
  std::lock_guard lock(m_mutex);
  m_rules.push_back({Kind::Delay, step, kind, times, 0, by});
}

void Faults::shortAnswer(Step step, std::size_t keepBytes, int times, std::uint8_t kind) {
  std::lock_guard lock(m_mutex);
  m_rules.push_back({Kind::Short, step, kind, times, 0, {}, keepBytes});
}

void Faults::noise(Step step, std::vector<std::uint8_t> junk, int times, std::uint8_t kind) {
  std::lock_guard lock(m_mutex);
  m_rules.push_back({Kind::Noise, step, kind, times, 0, {}, 0, std::move(junk)});
}

void Faults::badCrc(int frames) {
  std::lock_guard lock(m_mutex);
  m_badCrcs = frames;
}

void Faults::dropLine(Step step, int occurrence, std::uint8_t kind) {
  std::lock_guard lock(m_mutex);
  // The occurrence becomes a number of matches to let pass: 3 gives a skip of 2, so the third
  // match hangs up. Zero or less is treated as 1.
  m_rules.push_back({Kind::Drop, step, kind, 1, std::max(occurrence, 1) - 1});
}

void Faults::refuseReads(std::uint8_t reason, int times) {
  std::lock_guard lock(m_mutex);
  m_readRefusals.push_back({reason, times});
}

void Faults::refuseRead(int program, int index, std::uint8_t reason, int times) {
  std::lock_guard lock(m_mutex);
  m_keyedRefusals.push_back({program, index, reason, times});
}

void Faults::writeAnswer(WriteAnswer answer, int times) {
  std::lock_guard lock(m_mutex);
  m_writeAnswers.push_back({answer, times});
}

void Faults::writeAnswer(int program, WriteAnswer answer, int times) {
  std::lock_guard lock(m_mutex);
  m_keyedAnswers.push_back({program, answer, times});
}

void Faults::utilityResult(std::uint8_t result, int times) {
  std::lock_guard lock(m_mutex);
  m_utilityResults.push_back({result, times});
}

void Faults::clear() {
  std::lock_guard lock(m_mutex);
  m_rules.clear();
  m_naks = 0;
  m_badCrcs = 0;
  m_readRefusals.clear();
  m_writeAnswers.clear();
  m_utilityResults.clear();
  m_readDrops.clear();
  m_keyedRefusals.clear();
  m_keyedAnswers.clear();
}

FaultDecision Faults::decide(Step step, std::uint8_t kind, bool isFrame) {
  std::lock_guard lock(m_mutex);
  FaultDecision decision;
  for (Rule& rule : m_rules) {
    if (rule.step != Step::Any && rule.step != step) continue;
    if (rule.frameKind != 0 && rule.frameKind != kind) continue;
    if (rule.remaining == 0) continue;
    // A match that is let pass uses up none of the rule's count, and only answers that fit its
    // step and frame kind get this far.
    if (rule.skip > 0) {
      --rule.skip;
      continue;
    }
    consume(rule.remaining);
    switch (rule.kind) {
      case Kind::Drop:
        decision.dropLine = true;
        break;
      case Kind::Silence:
        decision.silent = true;
        break;
      case Kind::Delay:
        // Delays of several rules add up, whereas for short answers and noise the first rule armed
        // wins. The losing rule has still spent one of its times.
        decision.delay += rule.delay;
        break;
      case Kind::Short:
        if (!decision.keepBytes) decision.keepBytes = rule.keep;
        break;
      case Kind::Noise:
        if (!decision.noise) decision.noise = rule.junk;
        break;
    }
  }
  // Spent rules go only after the loop, since erasing inside it would invalidate the iteration
  // over m_rules.
  std::erase_if(m_rules, [](const Rule& r) { return r.remaining == 0; });
  // consume stands last so that a frame that is silenced, dropped or replaced by noise does not
  // use up a bad CRC. A delayed or shortened frame does.
  if (isFrame && !decision.silent && !decision.dropLine && !decision.noise && consume(m_badCrcs)) {
    decision.badCrc = true;
  }
  return decision;
}

bool Faults::takeNak() {
  std::lock_guard lock(m_mutex);
  return consume(m_naks);
}

void Faults::dropLineOnRead(int program, int index) {
  std::lock_guard lock(m_mutex);
  m_readDrops.emplace_back(program, index);
}

bool Faults::takeReadDrop(int program, int index) {
  std::lock_guard lock(m_mutex);
  for (auto it = m_readDrops.begin(); it != m_readDrops.end(); ++it) {
    if (it->first == program && (it->second == kAnyIndex || it->second == index)) {
      // Only the first fitting entry goes, so a drop armed twice for one program hangs up on two
      // reads.
      m_readDrops.erase(it);
      return true;
    }
  }
  return false;
}

std::optional<std::uint8_t> Faults::takeReadRefusal() {
  std::lock_guard lock(m_mutex);
  return take(m_readRefusals);
}

std::optional<std::uint8_t> Faults::takeReadRefusal(int program, int index) {
  std::lock_guard lock(m_mutex);
  for (auto it = m_keyedRefusals.begin(); it != m_keyedRefusals.end(); ++it) {
    if (it->program != program || it->index != index) continue;
    const std::uint8_t reason = it->reason;
    // The reason was copied above because erase destroys the entry. With times = 2 the first call
    // leaves 1 and the second reaches 0 and removes it; kAlways is tested first so that it is not
    // counted down.
    if (it->remaining != kAlways && --it->remaining <= 0) m_keyedRefusals.erase(it);
    return reason;
  }
  return std::nullopt;
}

std::optional<WriteAnswer> Faults::takeWriteAnswer() {
  std::lock_guard lock(m_mutex);
  return take(m_writeAnswers);
}

std::optional<WriteAnswer> Faults::takeWriteAnswer(int program) {
  std::lock_guard lock(m_mutex);
  for (auto it = m_keyedAnswers.begin(); it != m_keyedAnswers.end(); ++it) {
    if (it->program != program) continue;
    const WriteAnswer answer = it->answer;
    if (it->remaining != kAlways && --it->remaining <= 0) m_keyedAnswers.erase(it);
    return answer;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> Faults::takeUtilityResult() {
  std::lock_guard lock(m_mutex);
  return take(m_utilityResults);
}

}  // namespace qx::sim
