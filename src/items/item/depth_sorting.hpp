#pragma once

class obj_item;

/// The top of its chain of holders; itself when it has none.
obj_item& find_highest_ancestor(obj_item& item);

// Two other ways to give an item its depth. Both leave the "hardcode" layer alone.

/// Between `low` and `high`, by where its foot lies among all the feet that were ever sorted.
void dp_sort(obj_item& item, double low = -2200, double high = -1000);
/// From its holder's depth, by the foot of its highest ancestor and then by its own height and foot.
void dp_sort_2(obj_item& item);
