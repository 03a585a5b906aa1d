#pragma once
// Reads a text field by field, the way the framework's text formats are read:
// each read returns the text up to the next separator; once the text is
// exhausted a further read leaves the previous field in place. A text that
// ends with the separator therefore yields one empty field at its end, which
// every later read repeats.

#include <string>

namespace dorvane
{
class text_fields
{
public:
    explicit text_fields (std::string text_) : text (std::move (text_)) {}

    const std::string& next (char separator)
    {
        if (exhausted)
            return field;

        const auto end = text.find (separator, position);
        if (end == std::string::npos)
        {
            field = text.substr (position);
            position = text.size();
            exhausted = true;
        }
        else
        {
            field = text.substr (position, end - position);
            position = end + 1;
        }
        return field;
    }

private:
    std::string text;
    std::string field;
    size_t position = 0;
    bool exhausted = false;
};
} // namespace dorvane
