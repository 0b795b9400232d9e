# Reads limits.txt and then the figures, and prints one against the other. Fails if any is over its limit.
# Of several rounds the median counts: a busy moment cannot raise it, nor a lucky one lower it.

NR == FNR {
    if (/^#/) next
    names[++rows] = $1; unit[$1] = $2; limit[$1] = $3; base[$1] = $4
    name = $1; $1 = $2 = $3 = $4 = ""; title[name] = substr($0, 5)
    next
}

{ rounds[$1] = rounds[$1] " " $2 }

function median(name,    values, count, i, j, held) {
    count = split(rounds[name], values, " ")
    for (i = 2; i <= count; ++i) {
        held = values[i] + 0
        for (j = i - 1; j >= 1 && values[j] + 0 > held; --j) values[j + 1] = values[j]
        values[j + 1] = held
    }
    return count % 2 ? values[(count + 1) / 2] + 0 : (values[count / 2] + values[count / 2 + 1]) / 2
}

END {
    for (name in rounds) middle[name] = median(name)
    printf "%-44s %12s %12s %12s\n", "", "Measured", "That is", "At most"
    for (row = 1; row <= rows; ++row) {
        name = names[row]
        if (!(name in middle)) continue
        value = middle[name]; judged = value; compared = ""; most = limit[name]
        if (most ~ /^x/) {
            judged = value / middle[base[name]]; most = substr(most, 2)
            compared = sprintf("%.2f times", judged); shown = most " times"
        } else if (most ~ /^\+/) {
            judged = value - middle[base[name]]
            compared = sprintf("%+.0f %s", judged, unit[name]); shown = most " " unit[name]
        } else {
            shown = most == "-" ? "" : most " " unit[name]
        }
        is_over = most != "-" && judged > most + 0
        misses += is_over
        measured = sprintf(value < 1 ? "%.3f %s" : "%.1f %s", value, unit[name])
        printf "%-44s %12s %12s %12s%s\n", title[name], measured, compared, shown, is_over ? "  MISSED" : ""
    }
    exit (misses > 0)
}
