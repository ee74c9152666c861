#!/usr/bin/env python3
"""The grid's warm CSV load of 1,000,000 rows x 10 columns beside pandas' read_csv of the same file.

    bench/csv_vs_pandas.py BUILD_DIR

Runs BUILD_DIR/bench/bench_GridCsv for the grid's figure (which also writes the file), then
times pandas.read_csv on that file with typed columns and with every column as text, three
times each, and prints the medians and the ratios grid/pandas (goal: the grid at or below
pandas' typed read). Without python3's pandas it says so and compares nothing.
"""
import json
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

COLUMNS = 10


def grid_seconds(build):
    out = subprocess.run(
        [str(Path(build) / "bench" / "bench_GridCsv"), "--benchmark_filter=BM_LoadFromCSV/rows:1000000/warm:1",
         "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    bench = json.loads(out)["benchmarks"][0]
    return bench["work_s"], bench["floor_s"]


def pandas_seconds(pandas, path, dtypes):
    times = []
    for _ in range(3):
        start = time.perf_counter()
        frame = pandas.read_csv(path, header=None, dtype=dtypes, keep_default_na=False)
        times.append(time.perf_counter() - start)
        assert frame.shape == (1000000, COLUMNS)
    return statistics.median(times)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        import pandas
    except ImportError:
        print("pandas is not installed for python3: no comparison with read_csv made")
        return 0
    grid, floor = grid_seconds(sys.argv[1])
    path = Path(tempfile.gettempdir()) / "tolvek_bench_csv" / "rows1000000.csv"
    # The columns as the benchmark writes them: integers, decimals and words in turn.
    typed = {c: ("int64" if c % 3 == 0 else "float64" if c % 3 == 1 else "str") for c in range(COLUMNS)}
    typed_s = pandas_seconds(pandas, path, typed)
    text_s = pandas_seconds(pandas, path, str)
    print(f"grid LoadFromCSV, warm          {grid * 1000:8.1f} ms  (plain C++ floor {floor * 1000:.1f} ms)")
    print(f"pandas read_csv, typed columns  {typed_s * 1000:8.1f} ms  ratio grid/pandas {grid / typed_s:.2f}x"
          f"  goal: at or below 1x: {'met' if grid <= typed_s else 'not met'}")
    print(f"pandas read_csv, dtype=str      {text_s * 1000:8.1f} ms  ratio grid/pandas {grid / text_s:.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
