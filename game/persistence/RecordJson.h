#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/SerializableDictionary.h"

// The JSON form of plain save records: an object of the record's members in declaration order,
// compact. A record lists its members once, in order, through a static
//   template <class Self, class Visit> static void VisitMembers(Self& self, Visit&& visit);
// that calls visit("name", self.member) for each. Reading keeps the defaults of members missing
// from the text and ignores members the record does not have; a value of the wrong kind, a number
// its member cannot hold, or a value the record's own
//   template <class Check> void CheckValues(Check&& check) const;
// refuses (it calls check("name", isSound) for the members it guards) throws RecordFormatError.
namespace Tallowick::Strongbox::RecordJson {

class RecordFormatError : public std::runtime_error {
 public:
  explicit RecordFormatError(const std::string& problem) : RecordFormatError(std::string(), problem) {}
  RecordFormatError(std::string member, std::string problem)
      : std::runtime_error(member.empty() ? problem : member + ": " + problem),
        member_(std::move(member)),
        problem_(std::move(problem)) {}

  // The same problem seen from the record that holds the member `name`.
  RecordFormatError Within(const char* name) const {
    return RecordFormatError(member_.empty() ? std::string(name) : std::string(name) + "." + member_, problem_);
  }

 private:
  std::string member_;
  std::string problem_;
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
concept CheckedRecord = requires(const T& record) {
  record.CheckValues([](const char*, bool) {});
};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<host::SerializableDictionary<K, V>> : std::true_type {};

template <class T, class Number>
T InRange(Number number) {
  if (!std::in_range<T>(number)) throw RecordFormatError("number out of range");
  return static_cast<T>(number);
}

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
      const auto it = json.find(name);
      if (it == json.end()) return;
      try {
        FromJson(*it, member);
      } catch (const RecordFormatError& error) {
        throw error.Within(name);
      }
    });
    if constexpr (detail::CheckedRecord<T>) {
      value.CheckValues([](const char* name, bool isSound) {
        if (!isSound) throw RecordFormatError(name, "value out of range");
      });
    }
  } else if constexpr (detail::IsDictionary<T>::value) {
    if (!json.is_object()) throw RecordFormatError("a dictionary must be a JSON object");
    value.Clear();
    const auto keys = json.find("_keys");
    const auto values = json.find("_values");
    if (keys == json.end() && values == json.end()) return;
    // One array without the other, or arrays of different lengths, would lose amounts unseen.
    static const nlohmann::json kNone = nlohmann::json::array();
    const nlohmann::json& keyArray = keys != json.end() ? *keys : kNone;
    const nlohmann::json& valueArray = values != json.end() ? *values : kNone;
    if (!keyArray.is_array() || !valueArray.is_array()) {
      throw RecordFormatError("dictionary keys and values must be arrays");
    }
    if (keyArray.size() != valueArray.size()) {
      throw RecordFormatError("_keys and _values are arrays of different lengths");
    }
    using Key = std::remove_cvref_t<decltype(value.begin()->first)>;
    using Value = std::remove_cvref_t<decltype(value.begin()->second)>;
    for (std::size_t i = 0; i < keyArray.size(); ++i) {
      Key key{};
      FromJson(keyArray[i], key);
      if (value.ContainsKey(key)) throw RecordFormatError("_keys holds a name twice");
      Value entry{};
      FromJson(valueArray[i], entry);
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
    // Numbers above the signed range are read as unsigned; taking them as signed would wrap them.
    if (json.is_number_unsigned()) {
      value = detail::InRange<T>(json.get<unsigned long long>());
    } else {
      value = detail::InRange<T>(json.get<long long>());
    }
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
