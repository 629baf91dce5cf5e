// Stands in for the script host: records every callback a manager raises
// ("OnTimer(3)", "FromNative(hi)") and lets a test react to it, so managers
// are tested without a script state. Installed for its lifetime.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/callback/ScriptCallback.h"

class CallbackRecorder : public QNCALLBACK::IScriptHost {
  public:
    CallbackRecorder() : previous_(QNCALLBACK::Host()) { QNCALLBACK::Install(this); }
    ~CallbackRecorder() override { QNCALLBACK::Install(previous_); }
    CallbackRecorder(const CallbackRecorder&) = delete;
    CallbackRecorder& operator=(const CallbackRecorder&) = delete;

    // Called after each recorded callback, with its arguments as texts.
    std::function<void(QNCALLBACK::ECallback, const std::vector<std::string>&)> onCall;
    std::vector<std::string> log;  // "OpenState", "OnTimer(3)", ...

    // The calls recorded since the last Take, joined by blanks.
    std::string Take() {
        std::string out;
        for (const std::string& s : log) out += (out.empty() ? "" : " ") + s;
        log.clear();
        return out;
    }

    void OpenState() override {
        open_ = true;
        log.push_back("OpenState");
    }
    void CloseState() override {
        open_ = false;
        log.push_back("CloseState");
    }
    bool IsStateOpen() const override { return open_; }
    void LoadEngineFiles() override { log.push_back("LoadEngineFiles"); }
    void RegisterEngineFunctions() override { log.push_back("RegisterEngineFunctions"); }
    void Call(QNCALLBACK::ECallback callback, const QNCALLBACK::SArg* args, int count) override {
        std::vector<std::string> texts;
        std::string line = QNCALLBACK::NameOf(callback);
        line += "(";
        for (int i = 0; i < count; ++i) {
            const QNCALLBACK::SArg& a = args[i];
            std::string t;
            switch (a.type) {
                case QNCALLBACK::SArg::Int:
                    t = std::to_string(a.i);
                    break;
                case QNCALLBACK::SArg::Unsigned:
                    t = std::to_string(a.u);
                    break;
                case QNCALLBACK::SArg::Float: {
                    char buf[32];
                    std::snprintf(buf, sizeof buf, "%g", a.f);
                    t = buf;
                    break;
                }
                case QNCALLBACK::SArg::Text:
                    t = a.text ? std::string(a.text, a.length) : "nil";
                    break;
            }
            line += (i ? "," : "") + t;
            texts.push_back(t);
        }
        log.push_back(line + ")");
        if (onCall) onCall(callback, texts);
    }

  private:
    QNCALLBACK::IScriptHost* previous_;
    bool open_ = false;
};
