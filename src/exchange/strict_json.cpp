// JSON read strictly.
#include "exchange/strict_json.h"

#include <optional>
#include <set>
#include <vector>

namespace qm {

namespace {

// The JSON library's own document builder, which also refuses a key given twice and nesting too
// deep, and notes where the text goes wrong instead of throwing.
class StrictReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // The base class has no virtual methods: the ones below hide it, and they are called only
    // because sax_parse is a template on the handler's type. Handing it the reader as its base
    // would drop both refusals.
    explicit StrictReader(Json& into) : json_sax_dom_parser(into, false) {}

    bool start_object(std::size_t elements) {
        if (!Deeper()) return false;
        keys_.emplace_back();
        return json_sax_dom_parser::start_object(elements);
    }
    bool end_object() {
        keys_.pop_back();
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t elements) {
        if (!Deeper()) return false;
        return json_sax_dom_parser::start_array(elements);
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    bool key(std::string& name) {
        // The set belongs to the innermost open object, so {"a":{"a":1}} passes and {"a":1,"a":2}
        // is refused.
        if (!keys_.back().insert(name).second) {
            duplicate = name;
            return false;
        }
        return json_sax_dom_parser::key(name);
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        errorAt = position;
        numberOutOfRange = error.id == 406;
        return false;
    }

    std::optional<std::string> duplicate;
    bool tooDeep = false;
    std::size_t errorAt = 0;
    bool numberOutOfRange = false;

private:
    bool Deeper() {
        // Objects and arrays share the count, which is raised before the test: level 8 passes,
        // level 9 stops the parse.
        tooDeep = ++depth_ > kMaxJsonDepth;
        return !tooDeep;
    }
    std::vector<std::set<std::string>> keys_;
    std::size_t depth_ = 0;
};

} // namespace

std::variant<Json, JsonProblem> ReadStrictJson(std::span<const std::uint8_t> text) {
    Json json;
    StrictReader reader(json);
    if (Json::sax_parse(text.begin(), text.end(), &reader)) return json;
    JsonProblem problem;
    // A stop in key() or Deeper() makes no parse_error call and leaves errorAt at 0, so these two
    // causes are tested before the positional ones.
    if (reader.duplicate) {
        problem.kind = JsonProblem::Kind::DuplicateKey;
        problem.key = *reader.duplicate;
        return problem;
    }
    if (reader.tooDeep) {
        problem.kind = JsonProblem::Kind::TooDeep;
        return problem;
    }
    problem.kind = reader.numberOutOfRange ? JsonProblem::Kind::NumberTooLarge : JsonProblem::Kind::Malformed;
    // The reader's position is one past the byte it stopped at.
    for (std::size_t i = 0; i + 1 < reader.errorAt && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++problem.line;
            problem.column = 1;
        } else {
            ++problem.column;
        }
    }
    return problem;
}

} // namespace qm
