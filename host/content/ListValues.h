/*
 * Describes lists and dictionaries to the content system by handing each element, key and value to
 * the ValueType of its C++ type, so nested containers work by recursion. Check looks at the JSON
 * and reports problems; Read then relies on the shape that Check has accepted and does not test it
 * again; Dump writes the same shape back.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "host/content/CheckContext.h"
#include "host/content/ValueType.h"
#include "host/core/SerializableDictionary.h"

namespace host::content {

// Checks each element of a list with `check(element)`; false when the value is no list.
template <class CheckElement>
bool CheckEachElement(const Json& value, CheckContext& context, std::string_view expected, CheckElement check) {
  if (!value.is_array()) {
    context.WrongKind(expected, value);
    return false;
  }
  // Also gives false, without looking at the elements, when the context allows no deeper level.
  if (!context.CanDescend()) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto step = context.At(i);
    check(value[i]);
  }
  return true;
}

// std::vector<E>, written as a list.
template <class E>
class ListValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override {
    const FieldOptions each = OptionsOfEachElement(options);
    const bool checked =
        CheckEachElement(value, context, "a list", [&](const Json& item) { Element().Check(item, context, each); });
    // Only a list that was really walked is held to notEmpty, so a value of the wrong kind does
    // not get a second complaint about missing elements.
    if (checked && options.notEmpty && value.empty()) context.Missing("at least one element");
  }
  void Read(const Json& value, void* target, ReadContext& context) const override {
    auto& list = *static_cast<std::vector<E>*>(target);
    list.clear();
    list.reserve(value.size());
    for (const Json& item : value) {
      // Each element is read into a local first, which has an address even for std::vector<bool>,
      // whose elements have none.
      E element{};
      Element().Read(item, &element, context);
      list.push_back(std::move(element));
    }
  }
  Json Dump(const void* source, const TypeRegistry& types) const override {
    Json out = Json::array();
    for (const E& element : *static_cast<const std::vector<E>*>(source)) out.push_back(Element().Dump(&element, types));
    return out;
  }
  // Answers for the element, since options such as a range apply to each element and not to the
  // list.
  bool IsNumeric() const override { return Element().IsNumeric(); }
  bool IsText() const override { return Element().IsText(); }
  bool IsList() const override { return true; }

 private:
  static const ValueType& Element() { return ValueTypeOf<E>(); }
};

// host::SerializableDictionary<K, V>, written as a list of [key, value] pairs in order; a key
// may appear once.
template <class K, class V>
class DictionaryValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override {
    // Points into the JSON being checked, which outlives this call, so no key is copied.
    std::vector<const Json*> keys;
    CheckEachElement(value, context, "a list of [key, value] pairs", [&](const Json& pair) {
      if (!pair.is_array() || pair.size() != 2) {
        context.WrongKind("a [key, value] pair", pair);
        return;
      }
      const std::size_t errorsBefore = context.ErrorCount();
      {
        // The inner block ends this step before the keys are compared, so a repeated key is
        // reported at the pair and not at its first element.
        const auto step = context.At(std::size_t{0});
        // The field's options are meant for the values, so keys are checked with none.
        ValueTypeOf<K>().Check(pair[0], context, {});
      }
      // Only a key that brought no new error is compared with the earlier ones. The comparison is
      // by JSON value, so 1 and 1.0 are the same key.
      if (context.ErrorCount() == errorsBefore) {
        for (const Json* key : keys) {
          if (*key == pair[0]) context.Error("the key " + pair[0].dump() + " appears twice");
        }
        keys.push_back(&pair[0]);
      }
      const auto step = context.At(std::size_t{1});
      ValueTypeOf<V>().Check(pair[1], context, options);
    });
  }
  void Read(const Json& value, void* target, ReadContext& context) const override {
    auto& dictionary = *static_cast<SerializableDictionary<K, V>*>(target);
    // Entries from the default value do not survive: the file's list replaces the whole
    // dictionary.
    dictionary.Clear();
    for (const Json& pair : value) {
      K key{};
      V entry{};
      ValueTypeOf<K>().Read(pair[0], &key, context);
      ValueTypeOf<V>().Read(pair[1], &entry, context);
      dictionary.Set(key, std::move(entry));
    }
  }
  Json Dump(const void* source, const TypeRegistry& types) const override {
    Json out = Json::array();
    for (const auto& [key, entry] : *static_cast<const SerializableDictionary<K, V>*>(source)) {
      // Two entries come out as [["a", 1], ["b", 2]], which is the form Check accepts.
      out.push_back(Json::array({ValueTypeOf<K>().Dump(&key, types), ValueTypeOf<V>().Dump(&entry, types)}));
    }
    return out;
  }
  // The value type decides, because the options are passed on to the values.
  bool IsNumeric() const override { return ValueTypeOf<V>().IsNumeric(); }
};

}  // namespace host::content
