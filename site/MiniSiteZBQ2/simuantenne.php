<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Antenne</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<h1>Choisissez une antenne</h1>
<p>Cliquez sur un modèle : il se place à mi-chemin des deux roues, à peu près à hauteur du toit. Amenez-le ensuite au bon endroit avec les flèches ou la souris.</p>
<div class="catalogue two">
<a class="item" href="app:anten_aileron_requin.bmp_" title="Aileron de requin"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/aileron_requin.bmp" width="140" height="77" alt=""></span><span>Aileron de requin</span></a>
<a class="item" href="app:anten_requin_rouge.bmp_" title="Requin rouge"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/requin_rouge.bmp" width="140" height="77" alt=""></span><span>Requin rouge</span></a>
<a class="item" href="app:anten_fouet.bmp_" title="Fouet"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/fouet.bmp" width="21" height="84" alt=""></span><span>Fouet</span></a>
<a class="item" href="app:anten_courte.bmp_" title="Courte"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/courte.bmp" width="42" height="84" alt=""></span><span>Courte</span></a>
</div>

<div class="footer-links"><a class="link" href="index_ok.php">← Retour au menu</a></div>
</body>
</html>
