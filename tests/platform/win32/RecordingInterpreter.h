#pragma once
// An interpreter that writes every event it receives as one line of text
// ("MouseDown 10 20 9", "KeyHeld 68"), and can throw from a key press.
#include <string>
#include <vector>

#include "platform/IQVCommandInterpreter.h"

class cRecordingInterpreter : public cIQVCommandInterpreter
{
public:
    void OnMouseUp(int x, int y, unsigned buttons) override;
    void OnMouseDown(int x, int y, unsigned buttons) override;
    void OnMouseMove(int x, int y, int dx, int dy, int dz, unsigned buttons) override;
    void OnChar(int character) override;
    void OnKeyDown(int key) override;
    void OnKeyUp(int key) override;
    void OnKeyHeld(int key) override;
    void OnKeyNotHeld(int key) override;
    void OnCommand(int command) override;
    void SetWindow(cIQVPlatformWindow* window) override { m_window = window; }
    cIQVPlatformWindow* GetWindow() override { return m_window; }
    void Draw() override {}

    // The events of one kind ("KeyHeld", ...), each without its name.
    std::vector<std::string> Events(const std::string& kind) const;

    std::vector<std::string> m_events;
    // A press of this key code throws cQVParamException; -1 for none.
    int m_throwOnKey = -1;
    cIQVPlatformWindow* m_window = nullptr;

private:
    void Record(const std::string& kind, std::initializer_list<long long> values);
};
