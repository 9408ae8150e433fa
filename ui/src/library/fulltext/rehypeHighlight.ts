// Marks the query's ranges in a rendered Markdown block. The ranges are found over the block's
// whole text (its text nodes joined in order), so a match may run across several text runs.
import { highlightRanges, markPieces } from "./highlightRanges";

interface TextNode {
  type: "text";
  value: string;
}
interface ParentNode {
  type: string;
  children?: Node[];
}
type Node = TextNode | ParentNode;

const isText = (node: Node): node is TextNode => node.type === "text";

function textNodes(node: Node, found: TextNode[]): TextNode[] {
  if (isText(node)) found.push(node);
  else for (const child of node.children ?? []) textNodes(child, found);
  return found;
}

function markedNodes(pieces: ReturnType<typeof markPieces>): Node[] {
  return pieces.map((piece) =>
    piece.marked
      ? ({ type: "element", tagName: "mark", properties: {}, children: [{ type: "text", value: piece.text }] } as ParentNode)
      : { type: "text", value: piece.text },
  );
}

export function rehypeHighlight(query: string) {
  return () => (tree: Node) => {
    const nodes = textNodes(tree, []);
    const ranges = highlightRanges(nodes.map((node) => node.value).join(""), query);
    if (ranges.length === 0) return;
    const replacements = new Map<TextNode, Node[]>();
    let offset = 0;
    for (const node of nodes) {
      replacements.set(node, markedNodes(markPieces(node.value, ranges, offset)));
      offset += node.value.length;
    }
    const replace = (parent: Node) => {
      if (isText(parent) || parent.children === undefined) return;
      parent.children = parent.children.flatMap((child) => replacements.get(child as TextNode) ?? (replace(child), [child]));
    };
    replace(tree);
  };
}
