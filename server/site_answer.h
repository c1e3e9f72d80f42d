// What the site server answers, as the bytes to send: the site's files to
// GET and HEAD addressed to this server by its own name, a refusal to
// everything else. Every answer closes the connection.
#pragma once

#include "server/request_head.h"

#include <filesystem>
#include <string>

namespace korvane {

// The answer to a request whose head was read whole. `siteFolder` is
// canonical; `port` is the server's own.
std::string AnswerRequest(const std::filesystem::path& siteFolder, int port, const RequestHead& head);

// The answer to a head that could not be read: 400 or 414.
std::string AnswerUnreadableHead(RequestHeadReader::State state);

}  // namespace korvane
