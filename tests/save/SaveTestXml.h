#pragma once
#include <string>
#include <utility>
#include <vector>

#include "save/DataEncryptDecrypt.h"

// Builds save-file XML by hand, for files the writers would never produce.
struct XmlAttr {
    std::string name;
    std::string stored;  // the value as it stands in the file
};
struct XmlRecord {
    std::string element;
    std::vector<XmlAttr> attributes;
};

// A key other than the build's: what a save written by another build holds.
inline const std::string kOtherKey = "0123456789abcdef0123456789abcdef";

inline std::string Enc(const std::string& plain) {
    return DataEncryptDecrypt::encryData(plain);
}

inline std::string BuildXml(const std::string& root, const std::vector<XmlRecord>& records) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + ">\n";
    for (const XmlRecord& r : records) {
        xml += "  <" + r.element;
        for (const XmlAttr& a : r.attributes) xml += " " + a.name + "=\"" + a.stored + "\"";
        xml += " />\n";
    }
    return xml + "</" + root + ">\n";
}
