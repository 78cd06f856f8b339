/*
 * Gives each arriving byte to the reader and passes the event it completes to the link or the
 * console, with the link's session deciding what becomes of plain bytes.
 */
#include "sim/telephone_system.h"

namespace qx::sim {

TelephoneSystem::TelephoneSystem(const SimConfig& config, Line& line, ProgramStore& store,
                                 Faults& faults, SimLog& log)
    : m_console(config, line, log), m_link(config, line, store, faults, log) {}

void TelephoneSystem::reset() {
  m_reader.reset();
  m_link.reset();
  m_console.reset();
}

void TelephoneSystem::feed(std::uint8_t byte) {
  auto event = m_reader.feed(byte);
  // The byte was taken into a pair or frame that is not complete yet.
  if (!event) return;
  switch (event->type) {
    case FrameReader::Event::Type::Plain:
      if (!m_link.sessionActive()) {
        m_console.feed(byte);
      } else if (byte == ctl::ESC) {
        m_link.reset();  // a PC that lost its session wakes the console afresh
        m_console.feed(byte);
      }
      break;
    case FrameReader::Event::Type::Control:
      m_link.onControl(event->byte);
      break;
    case FrameReader::Event::Type::Frame:
      m_link.onFrame(std::move(event->frame));
      break;
  }
}

}  // namespace qx::sim
