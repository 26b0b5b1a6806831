/*
 * Turns each interpreter callback into one line of text in m_events through Record. Events picks
 * out the lines of one kind again, with the name stripped, so tests can compare them with expected
 * strings.
 */
#include "tests/platform/win32/RecordingInterpreter.h"

#include "platform/QVParamException.h"

// Values are widened to long long, so int and unsigned arguments both print as plain numbers; for
// example, kind "MouseDown" with 10, 20, 9 gives "MouseDown 10 20 9".
void cRecordingInterpreter::Record(const std::string& kind, std::initializer_list<long long> values)
{
    std::string line = kind;
    for (long long value : values)
        line += " " + std::to_string(value);
    m_events.push_back(line);
}

std::vector<std::string> cRecordingInterpreter::Events(const std::string& kind) const
{
    std::vector<std::string> found;
    for (const std::string& event : m_events) {
        // Matching the name plus a space keeps "Key" from matching "KeyHeld"; "KeyHeld 68" yields
        // "68", and an event that is just the name yields "".
        if (event.compare(0, kind.size() + 1, kind + " ") == 0)
            found.push_back(event.substr(kind.size() + 1));
        else if (event == kind)
            found.push_back("");
    }
    return found;
}

void cRecordingInterpreter::OnMouseUp(int x, int y, unsigned buttons) { Record("MouseUp", {x, y, buttons}); }
void cRecordingInterpreter::OnMouseDown(int x, int y, unsigned buttons) { Record("MouseDown", {x, y, buttons}); }

void cRecordingInterpreter::OnMouseMove(int x, int y, int dx, int dy, int dz, unsigned buttons)
{
    Record("MouseMove", {x, y, dx, dy, dz, buttons});
}

void cRecordingInterpreter::OnChar(int character) { Record("Char", {character}); }

void cRecordingInterpreter::OnKeyDown(int key)
{
    // Recorded before the throw, so the failed key press still shows among the events.
    Record("KeyDown", {key});
    if (key == m_throwOnKey)
        throw cQVParamException("Handler failed on key %d", key);
}

void cRecordingInterpreter::OnKeyUp(int key) { Record("KeyUp", {key}); }
void cRecordingInterpreter::OnKeyHeld(int key) { Record("KeyHeld", {key}); }
void cRecordingInterpreter::OnKeyNotHeld(int key) { Record("KeyNotHeld", {key}); }
void cRecordingInterpreter::OnCommand(int command) { Record("Command", {command}); }
