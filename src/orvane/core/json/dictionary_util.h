#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "orvane/core/json/json_util.h"

namespace Orvane::Core::DictionaryUtil {

inline ValueMap NewDic() {
    return {};
}

/// A JSON object with the pairs in their order. A name given twice raises a DuplicateKeyError.
inline std::string AppendPairJson(std::initializer_list<ValueMap::value_type> pairs) {
    return JsonUtil::ToJson(ValueMap(pairs));
}

/// Queues that are held by pointer are shared with the new map.
template <class Map>
std::map<int, typename Map::mapped_type> SortDictionaryByKey(const Map& queues) {
    return {queues.begin(), queues.end()};
}

}  // namespace Orvane::Core::DictionaryUtil
