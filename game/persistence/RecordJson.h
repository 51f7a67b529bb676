#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/SerializableDictionary.h"

// The JSON form of plain save records: an object of the record's members in declaration order,
// compact. A record lists its members once, in order, through a static
//   template <class Self, class Visit> static void VisitMembers(Self& self, Visit&& visit);
// that calls visit("name", self.member) for each. Reading keeps the defaults of members missing
// from the text and ignores members the record does not have; a value of the wrong kind throws
// RecordFormatError.
namespace Tallowick::Strongbox::RecordJson {

class RecordFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
struct IgnoreMember {
  template <class T>
  void operator()(const char*, T&) const {}
};

template <class T>
concept Record = requires(T& record) {
  T::VisitMembers(record, IgnoreMember{});
};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<host::SerializableDictionary<K, V>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
}  // namespace detail

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
  if constexpr (detail::Record<T>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    T::VisitMembers(value, [&](const char* name, const auto& member) { object[name] = ToJson(member); });
    return object;
  } else if constexpr (detail::IsDictionary<T>::value) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& [key, entry] : value) {
      keys.push_back(ToJson(key));
      values.push_back(ToJson(entry));
    }
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["_keyValues"] = keys;
    object["_keys"] = keys;
    object["_values"] = values;
    return object;
  } else if constexpr (detail::IsVector<T>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    return nlohmann::ordered_json(value);
  }
}

template <class T>
void FromJson(const nlohmann::json& json, T& value) {
  if constexpr (detail::Record<T>) {
    if (!json.is_object()) throw RecordFormatError("a record must be a JSON object");
    T::VisitMembers(value, [&](const char* name, auto& member) {
      if (const auto it = json.find(name); it != json.end()) FromJson(*it, member);
    });
  } else if constexpr (detail::IsDictionary<T>::value) {
    if (!json.is_object()) throw RecordFormatError("a dictionary must be a JSON object");
    value.Clear();
    const auto keys = json.find("_keys");
    const auto values = json.find("_values");
    if (keys == json.end() || values == json.end()) return;
    if (!keys->is_array() || !values->is_array()) throw RecordFormatError("dictionary keys and values must be arrays");
    using Key = std::remove_cvref_t<decltype(value.begin()->first)>;
    using Value = std::remove_cvref_t<decltype(value.begin()->second)>;
    for (std::size_t i = 0; i < keys->size(); ++i) {
      Key key{};
      FromJson((*keys)[i], key);
      Value entry{};
      if (i < values->size()) FromJson((*values)[i], entry);
      value.Set(key, std::move(entry));
    }
  } else if constexpr (detail::IsVector<T>::value) {
    if (!json.is_array()) throw RecordFormatError("a list must be a JSON array");
    value.clear();
    for (const auto& element : json) FromJson(element, value.emplace_back());
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) throw RecordFormatError("expected true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) throw RecordFormatError("expected a whole number");
    const auto number = json.get<long long>();
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
      throw RecordFormatError("number out of range");
    }
    value = static_cast<T>(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) throw RecordFormatError("expected a number");
    value = json.get<T>();
  } else {
    static_assert(std::is_same_v<T, std::string>, "unsupported save member type");
    if (!json.is_string()) throw RecordFormatError("expected a text");
    value = json.get<std::string>();
  }
}

}  // namespace Tallowick::Strongbox::RecordJson
