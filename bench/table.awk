# Reads limits.txt and then the figures, and prints one against the other. Fails if any is over its limit.
# Of several rounds the lowest counts, since whatever else the machine does can only add to a figure.

NR == FNR {
    if (/^#/) next
    names[++rows] = $1; unit[$1] = $2; limit[$1] = $3; base[$1] = $4
    name = $1; $1 = $2 = $3 = $4 = ""; title[name] = substr($0, 5)
    next
}

!($1 in lowest) || $2 < lowest[$1] { lowest[$1] = $2 + 0 }

END {
    printf "%-40s %12s %12s %12s\n", "", "Measured", "That is", "At most"
    for (row = 1; row <= rows; ++row) {
        name = names[row]
        if (!(name in lowest)) continue
        value = lowest[name]; judged = value; compared = ""; most = limit[name]
        if (most ~ /^x/) {
            judged = value / lowest[base[name]]; most = substr(most, 2)
            compared = sprintf("%.2f times", judged); shown = most " times"
        } else if (most ~ /^\+/) {
            judged = value - lowest[base[name]]
            compared = sprintf("%+.0f %s", judged, unit[name]); shown = most " " unit[name]
        } else {
            shown = most == "-" ? "" : most " " unit[name]
        }
        is_over = most != "-" && judged > most + 0
        misses += is_over
        measured = sprintf(value < 1 ? "%.3f %s" : "%.1f %s", value, unit[name])
        printf "%-40s %12s %12s %12s%s\n", title[name], measured, compared, shown, is_over ? "  MISSED" : ""
    }
    exit (misses > 0)
}
