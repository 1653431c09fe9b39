#pragma once

#include "framework/MessageBox.h"

#include <string>
#include <vector>

namespace TestSupport {

// One message box as the user would have seen it.
struct ShownMessage {
    std::string m_strText;
    std::string m_strCaption;
};

// SDL initialised for the test's lifetime, and every message box caught
// instead of shown.
class CSdlSession {
public:
    explicit CSdlSession(unsigned nSubsystems);
    CSdlSession(const CSdlSession&) = delete;
    CSdlSession& operator=(const CSdlSession&) = delete;
    ~CSdlSession();

    const std::vector<ShownMessage>& GetMessages() const { return m_messages; }

private:
    std::vector<ShownMessage> m_messages;
};

} // namespace TestSupport
