#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane::server {

// Hostile replies for tests: each kind spoils one sort of file the way a broken or hostile
// server would, while versions2.txt announces newer versions so that clients fetch them.
class JunkMode {
  public:
    enum class Kind {
        None,
        HtmlError,          // data files answer an HTML error page with status 200
        EmptyBody,          // data files answer an empty body
        TruncatedWords,     // word files end in the middle of a line
        CutWords,           // word files stop at a line end with no length announced
        VersionsAsData,     // data files answer the versions list
        PathNames,          // versions2.txt names files with "../"
        BadXml,             // the interface-text document is malformed
        GameDataParameter,  // Parameters.txt writes the saved round and other guarded keys
    };

    static std::optional<Kind> Parse(std::string_view name);
    static std::string_view Names();  // for the command line's help

    explicit JunkMode(Kind kind = Kind::None) : kind(kind) {}
    Kind kind;

    // Whether replies are spoilt at all; files are then read whole (tests only).
    bool Changes() const { return kind != Kind::None; }
    // False where the reply must end with the connection, as a dropped one does.
    bool AnnouncesLength(std::string_view fileName) const;
    // The body to send for the file of that name, given its real contents.
    std::string Apply(std::string_view fileName, std::string body) const;

  private:
    std::string Versions(std::string_view body) const;
};

}  // namespace zorvane::server
