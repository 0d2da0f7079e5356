#pragma once

#include <string>

// One key of an ini section. The value is held as UTF-8, UTF-16 or both; the
// missing form is converted from the other on first use.
class gIniKey {
public:
    gIniKey(std::string name, std::string value);
    gIniKey(std::string name, std::u16string value);

    const std::string& GetName() const { return m_name; }
    const std::string& GetValue() const;
    const std::u16string& GetValueW() const;

    void Set(std::string name, std::string value);
    void Set(std::string name, std::u16string value);

    // Appends "name=value" and CR LF.
    void Write(std::string& out) const;

private:
    std::string m_name;
    mutable std::string m_value;
    mutable std::u16string m_valueW;
};
